// Depth as the sun sees it.
#if VERTEX
void main()
{
    PassFrame();
    gl_Position = GroundProjection * WorldPosition();
}
#else
void main()
{
    fragment = vec4(0.0);
}
#endif
