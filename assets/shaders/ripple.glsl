// A ring that spreads over a shield from where it was struck. For a blended material.
uniform vec4 Vector3_D339B60C; // where it starts
uniform float Vector1_E3977C69; // how far it has spread
varying vec3 worldPosition;
varying vec4 paint;

#if VERTEX
void main()
{
    PassFrame();
    vec4 world = WorldPosition();
    worldPosition = world.xyz;
    paint = color * tint;
    gl_Position = OnScreen(ViewProjection * world);
}
#else
void main()
{
    float ring = 1.0 - Smooth(0.0, 0.6, abs(distance(worldPosition, Vector3_D339B60C.xyz) - Vector1_E3977C69));
    fragment = Finished(vec4(paint.rgb, 1.0) * paint.a * ring);
}
#endif
