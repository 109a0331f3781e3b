// Particles, sprites, lines and 3D text; with GROUND, the projectors' pictures on their way into their map.
varying vec2 textureUv;
varying vec4 paint;

#if VERTEX
void main()
{
    PassFrame();
    textureUv = uv;
#if GROUND
    paint = color;
    gl_Position = OnScreen(GroundProjection * vec4(position, 1.0));
#else
    paint = color * (1.0 - HazeAt(distance(Eye.xyz, position)));
    gl_Position = OnScreen(ViewProjection * vec4(position, 1.0));
#endif
}
#else
void main()
{
#if GROUND
    fragment = texture(MainTexture, textureUv) * paint;
#else
    fragment = Finished(texture(MainTexture, textureUv) * paint);
#endif
}
#endif
