// From the haze at the horizon up to the zenith, and brighter round the sun.
varying vec3 sight;

#if VERTEX
void main()
{
    PassFrame();
    vec4 near = ClipToWorld * vec4(CoverCorner(), -1.0, 1.0);
    vec4 middle = ClipToWorld * vec4(CoverCorner(), 0.0, 1.0);
    sight = middle.xyz / middle.w - near.xyz / near.w;
    gl_Position = OnScreen(vec4(CoverCorner(), 1.0, 1.0));
}
#else
void main()
{
    vec3 direction = normalize(sight);
    float low = 1.0 - clamp(direction.y * 1.5, 0.0, 1.0);
    low *= low * low;
    float toSun = max(dot(direction, -SunDirection.xyz), 0.0);
    toSun *= toSun;
    toSun *= toSun;
    toSun *= toSun;
    fragment =
        Finished(vec4(mix(ZenithColor.rgb, HazeColor.rgb, low) + SunColor.rgb * (0.5 * toSun * (1.0 - low)), 1.0));
}
#endif
