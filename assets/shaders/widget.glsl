// The interface, in screen pixels.
varying vec2 textureUv;
varying vec4 paint;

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
    fragment = texture(MainTexture, textureUv) * paint;
}
#endif
