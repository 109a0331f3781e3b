// Comes before every shader, in both stages. The renderer defines VERTEX, HIGH (quality), GROUND (takes shadows and
// projections), TEXTURED, BLENDED, PROJECTED, SHADOWED and VIGNETTED as 0 or 1. Float and vec4 uniforms are the material's named properties.
// Colours are display values, and every shader gives premultiplied alpha.
// A world shader that calls Finished() places its vertices with OnScreen().
// Pictures too are read at full precision: at the default, lower one, a software rasteriser rounds each sum made with
// what they give to half precision and back.
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

layout(std140) uniform Frame {
    mat4 ViewProjection;
    mat4 ClipToWorld;
    mat4 GroundProjection;
    vec4 Eye; // w: the time
    vec4 SunDirection;
    vec4 SunColor;
    vec4 SkyLight;
    vec4 GroundLight;
    vec4 HazeColor;
    vec4 ZenithColor;
    vec4 HazeRange;
    vec4 WaveOffset;
    vec4 Screen;
    vec4 Vignette; // x: how much the corners darken
    vec4 ShadowSlice; // x: the depth's scale in the shadow map
};

uniform sampler2D MainTexture;
uniform vec4 TextureTransform;

// A software rasteriser loads a uniform again for every pixel, but a flat varying once a triangle: so the fragment stage
// reads the frame's values from these, which every vertex stage passes on with PassFrame().
#if VERTEX
#define FRAME_VALUE flat out vec4
#else
#define FRAME_VALUE flat in vec4
#endif
FRAME_VALUE frameEye;
FRAME_VALUE frameSunDirection;
FRAME_VALUE frameSunColor;
FRAME_VALUE frameSkyLight;
FRAME_VALUE frameHazeColor;
FRAME_VALUE frameZenithColor;
FRAME_VALUE frameHazeRange;
FRAME_VALUE frameVignette;
#if VIGNETTED
// x and y from the middle of the screen, as fractions of its size, times w; and w.
#if VERTEX
out vec3 screenPlace;
#else
in vec3 screenPlace;
#endif
#endif
#if !VERTEX
#define Eye frameEye
#define SunDirection frameSunDirection
#define SunColor frameSunColor
#define SkyLight frameSkyLight
#define HazeColor frameHazeColor
#define ZenithColor frameZenithColor
#define HazeRange frameHazeRange
#define Vignette frameVignette
#endif

// A software rasteriser divides exactly, which is slow, so the shaders divide as seldom as they can. This is smoothstep
// with the edges' distance inverted once, when the edges are constants, rather than divided by at each pixel.
float Smooth(float from, float to, float x)
{
    float t = clamp((x - from) * (1.0 / (to - from)), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

float HazeAt(float distanceToEye)
{
    float t = clamp((distanceToEye - HazeRange.x) * HazeRange.y, 0.0, 1.0);
    return t * (2.0 - t);
}

// What lies flat on the screen is interpolated without perspective, the same values for a division less a pixel.
#ifdef GL_NV_shader_noperspective_interpolation
#define FLAT_ON_SCREEN noperspective
#else
#define FLAT_ON_SCREEN
#endif

#if VERTEX

#define varying out

// Where a vertex lies on the screen, for the vignette: a software rasteriser interpolates this for a pixel more cheaply
// than it works out gl_FragCoord.
vec4 OnScreen(vec4 clip)
{
#if VIGNETTED
    screenPlace = vec3(0.5 * clip.xy, clip.w);
#endif
    return clip;
}

void PassFrame()
{
    frameEye = Eye;
    frameSunDirection = SunDirection;
    frameSunColor = SunColor;
    frameSkyLight = SkyLight;
    frameHazeColor = HazeColor;
    frameZenithColor = ZenithColor;
    frameHazeRange = HazeRange;
    frameVignette = Vignette;
}
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 worldX;
layout(location = 5) in vec4 worldY;
layout(location = 6) in vec4 worldZ;
layout(location = 7) in vec4 tint;

vec4 WorldPosition()
{
    vec4 local = vec4(position, 1.0);
    return vec4(dot(worldX, local), dot(worldY, local), dot(worldZ, local), 1.0);
}

// Zero for a vertex that glows.
vec3 WorldNormal()
{
    vec3 scaleSquared = worldX.xyz * worldX.xyz + worldY.xyz * worldY.xyz + worldZ.xyz * worldZ.xyz;
    vec3 local = normal / max(scaleSquared, 1e-8);
    vec3 world = vec3(dot(worldX.xyz, local), dot(worldY.xyz, local), dot(worldZ.xyz, local));
    return world * inversesqrt(max(dot(world, world), 1e-20));
}

// Where a point lies in the shadow map and among the projections. Its depth is found as the shadow pass's depth range
// finds it, from 3 plus the depth in clip space, scaled by a power of two: so it rounds alike in every slice. Surfaces
// that touch, such as paint on a runway, meet at one depth, and so the point is taken nearer the sun by a step of the
// depth's precision, to be sunlit there.
vec4 GroundCoordinates(vec4 world)
{
    const float towardsSun = 1.0 - exp2(-23.0);
    vec4 clip = GroundProjection * world;
    return vec4(0.5 * (clip.xy + clip.w), ShadowSlice.x * ((clip.z + 3.0 * clip.w) * towardsSun), clip.w);
}

// A corner of the one triangle that covers the viewport.
vec2 CoverCorner()
{
    return vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
}

#else

#define varying in
uniform sampler2DShadow ShadowMap;
uniform sampler2D Projections;
out vec4 fragment;

// In rgb the light that projectors throw here, and in a how much of the sun gets through. PROJECTED is 0 where nothing
// projects, and SHADOWED where no shadow can fall; the maps are not read there.
vec4 GroundLighting(vec4 coordinates)
{
#if GROUND
    vec3 place = coordinates.xyz * (1.0 / coordinates.w);
#if PROJECTED
    vec4 projected = texture(Projections, place.xy);
#else
    vec4 projected = vec4(0.0);
#endif
    float sun = 1.0 - projected.a;
#if SHADOWED
    sun *= texture(ShadowMap, place);
#endif
    return vec4(projected.rgb, sun);
#else
    return vec4(0.0, 0.0, 0.0, 1.0);
#endif
}

// The world's colour as it reaches the screen: darker towards the corners by the vignette. Done here rather than in a
// pass of its own; premultiplied colour scales alike through every blend, so the result is the same. What is brighter
// than white is clipped first, as the picture would have clipped it before darkening.
vec4 Finished(vec4 colour)
{
#if VIGNETTED
    float edge = dot(screenPlace.xy, screenPlace.xy) / (screenPlace.z * screenPlace.z);
    return vec4(min(colour.rgb, 1.0) * (1.0 - Vignette.x * 3.2 * edge * edge), colour.a);
#else
    return colour;
#endif
}

#endif
