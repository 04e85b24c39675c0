// name: Mobile/Particles/Additive Mask
// Shows only what lies in the rectangle of the ParticleMask above it, in world units.
uniform float _MinX;
uniform float _MinY;
uniform float _MaxX;
uniform float _MaxY;

vec4 Shade() {
    vec2 inside = step(vec2(_MinX, _MinY), vWorld.xy) * step(vWorld.xy, vec2(_MaxX, _MaxY));
    return texture(_MainTex, vUv) * vColor * inside.x * inside.y;
}
