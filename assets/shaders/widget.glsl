// The interface, in screen pixels: pictures, and when not TEXTURED plain rectangles.
FLAT_ON_SCREEN varying vec2 textureUv;
FLAT_ON_SCREEN varying vec4 paint;

#if VERTEX
void main()
{
    PassFrame();
    textureUv = uv;
    paint = color;
    gl_Position = vec4(position.xy / Screen.xy * 2.0 - 1.0, 0.0, 1.0);
}
#else
void main()
{
#if TEXTURED
    fragment = texture(MainTexture, textureUv) * paint;
#else
    fragment = paint;
#endif
}
#endif
