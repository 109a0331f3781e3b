// The finished 3D picture, as it is.
varying vec2 place;

#if VERTEX
void main()
{
    PassFrame();
    place = CoverCorner() * 0.5 + 0.5;
    gl_Position = vec4(CoverCorner(), 0.0, 1.0);
}
#else
void main()
{
    fragment = vec4(texture(MainTexture, place).rgb, 1.0);
}
#endif
