// Open water, and when BLENDED the shallows laid over it. The texture is the swell, tiled 9 by 5 times over 720 by 480
// units: slope in rg, height in b, and in a the height of the broad swell, which spans it twice. The detail texture is
// one tile of the swell alone.
// From the surface to the eye, which is linear in the position: interpolated rather than worked out for each pixel.
// Where the swell and the chop are read is too, and so it is found from this and the eye's own place on them.
varying vec3 fromSurface;
flat varying vec4 eyeOnWaves;
#if BLENDED
varying vec4 paint;
#else
// The open sea is painted one colour.
flat varying vec4 paint;
#endif
varying float shore;
varying vec4 groundCoordinates;

// The swell spans 720 by 480 units, and one tile of it to every 30 by 36 units makes the chop.
const vec2 SwellSize = vec2(720.0, 480.0);
const vec2 ChopSize = vec2(-30.0, 36.0);
uniform sampler2D DetailTexture;

#if VERTEX
void main()
{
    PassFrame();
    vec4 world = WorldPosition();
    fromSurface = Eye.xyz - world.xyz;
    eyeOnWaves = vec4((Eye.xz + WaveOffset.xy) / SwellSize, (Eye.xz + WaveOffset.zw) / ChopSize);
    paint = color * tint;
    shore = uv.x;
    groundCoordinates = GroundCoordinates(world);
    gl_Position = OnScreen(ViewProjection * world);
}
#else
const vec3 Foam = vec3(0.91, 0.953, 0.937);

void main()
{
    vec3 toEye = fromSurface;
    float range = length(toEye);
    toEye *= 1.0 / range;

    vec4 sea = texture(MainTexture, eyeOnWaves.xy - fromSurface.xz * (1.0 / SwellSize)) - 0.5;
    vec3 swell = sea.rgb;
    // Broad stretches of darker and paler water, so that the sea is no one even blue.
    float broad = sea.a;
#if HIGH
    vec3 chop = texture(DetailTexture, eyeOnWaves.zw - fromSurface.xz * (1.0 / ChopSize)).rgb - 0.5;
    swell = vec3(0.5, 0.5, 0.7) * swell + vec3(0.8, 0.8, 0.5) * chop;
#endif
    vec4 light = GroundLighting(groundCoordinates);
    vec3 facing = normalize(vec3(-swell.x, 1.3, -swell.y));

    // Crests are paler, and the highest of them break in flecks of foam where the broad swell runs high too.
    vec3 water = paint.rgb * (1.0 + 0.3 * swell.z) * (1.0 + 0.5 * broad);
    water += Smooth(0.08, 0.22, swell.z) * vec3(0.02, 0.05, 0.05);
    float caps = Smooth(0.26, 0.31, swell.z + 0.3 * broad) * 0.6;
    water = mix(water, Foam, caps);
    float opacity = paint.a;
#if BLENDED
    float breakers = sin(shore * 17.0 - Eye.w * 1.5 + swell.z * 7.0);
    float foam = Smooth(0.9, 0.93, shore + 0.16 * swell.z + 0.02 * sin(Eye.w * 1.5))
               + 0.55 * Smooth(0.86, 0.95, breakers) * Smooth(0.45, 0.8, shore + 0.5 * swell.z);
    foam = min(foam, 1.0);
    water = mix(water, Foam, foam);
    opacity = max(opacity, foam);
#endif
    float sun = max(dot(facing, -SunDirection.xyz), 0.0) * light.a;
    vec3 result = water * (SkyLight.rgb + SunColor.rgb * sun) + (water + 0.25) * light.rgb;
    float grazing = 1.0 - max(dot(facing, toEye), 0.0);
    grazing *= grazing;
    result = mix(result, mix(ZenithColor.rgb, HazeColor.rgb, grazing), 0.62 * grazing * grazing);
#if HIGH
    float glint = dot(facing, normalize(toEye - SunDirection.xyz));
    result += SunColor.rgb * light.a * (0.8 * Smooth(0.9982, 0.9996, glint) + 0.1 * Smooth(0.9, 1.0, glint));
#endif

    result = mix(result, HazeColor.rgb, HazeAt(range));
#if BLENDED
    fragment = Finished(vec4(result, 1.0) * opacity);
#else
    fragment = Finished(vec4(result, 1.0));
#endif
}
#endif
