// The finished 3D picture through the post effects. HIGH adds the two extra samples of chromatic aberration.
uniform vec4 Effects; // aberration, black and white, old photo, vignette
varying vec2 fromMiddle;

#if VERTEX
void main()
{
    PassFrame();
    fromMiddle = CoverCorner() * 0.5;
    gl_Position = vec4(CoverCorner(), 0.0, 1.0);
}
#else
float Grain(vec2 seed)
{
    vec3 mixed = fract(seed.xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

void main()
{
    float edge = dot(fromMiddle, fromMiddle);
    vec3 result = texture(MainTexture, 0.5 + fromMiddle).rgb;
#if HIGH
    vec2 fringe = fromMiddle * edge * 0.09 * Effects.x;
    result.r = texture(MainTexture, 0.5 + fromMiddle - fringe).r;
    result.b = texture(MainTexture, 0.5 + fromMiddle + fringe).b;
#endif

    float grey = dot(result, vec3(0.299, 0.587, 0.114));
    result = mix(result, vec3(grey), Effects.y);

    float reel = floor(Eye.w * 12.0);
    float scratch = step(0.994, Grain(vec2(floor(gl_FragCoord.x * 0.5), reel)));
    vec3 sepia = vec3(1.14, 0.98, 0.74) * (0.08 + 1.05 * grey + 0.1 * Grain(gl_FragCoord.xy + reel) + 0.12 * scratch);
    result = mix(result, sepia, Effects.z);

    fragment = vec4(result * (1.0 - max(Effects.w, 0.8 * Effects.z) * 3.2 * edge * edge), 1.0);
}
#endif
