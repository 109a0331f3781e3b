// Sun and sky on vertex colours. Faces are flat, so the light is worked out at their corners.
uniform float Unhazed; // the share of the haze that it is spared
varying vec4 inShade; // a: opacity
varying vec4 fromSun; // a: haze
varying vec3 albedo;
varying vec2 textureUv;
varying vec4 groundCoordinates;

#if VERTEX
void main()
{
    PassFrame();
    vec4 world = WorldPosition();
    vec3 facing = WorldNormal();
    vec3 toEye = Eye.xyz - world.xyz;
    vec4 paint = color * tint;

    float sun = max(dot(facing, -SunDirection.xyz), 0.0);
    vec3 ambient = mix(GroundLight.rgb, SkyLight.rgb, 0.5 + 0.5 * facing.y);
    vec3 direct = paint.rgb * sun;
#if !GROUND
    // A soft sheen sets painted metal off from the land.
    float sheen = max(dot(facing, normalize(normalize(toEye) - SunDirection.xyz)), 0.0);
    direct += 0.22 * sun * pow(sheen, 14.0);
#endif

    albedo = paint.rgb;
    inShade = vec4(paint.rgb * mix(vec3(1.0), ambient, dot(facing, facing)), paint.a);
    fromSun = vec4(direct * SunColor.rgb, HazeAt(length(toEye)) * (1.0 - Unhazed));
    textureUv = uv * TextureTransform.xy + TextureTransform.zw;
    groundCoordinates = GroundCoordinates(world);
    gl_Position = OnScreen(ViewProjection * world);
}
#else
void main()
{
    vec4 light = GroundLighting(groundCoordinates);
    vec4 result = vec4(inShade.rgb + fromSun.rgb * light.a, 1.0);
#if GROUND
    result.rgb += albedo * light.rgb * 1.5;
#endif
#if TEXTURED
    result *= texture(MainTexture, textureUv);
#endif
#if BLENDED
    fragment = Finished(result * (inShade.a * (1.0 - fromSun.a)));
#else
    fragment = Finished(vec4(mix(result.rgb, HazeColor.rgb, fromSun.a), 1.0));
#endif
}
#endif
