// name: UI/Effect/LightBurst
// A light that passes over a sprite, from left to right as _GlowUV.x falls from 0.5 to -0.5.
uniform sampler2D _GlowTex;
uniform vec4 _GlowColor;
uniform vec2 _GlowUV;
uniform vec4 _SpriteRect;  // its corner and size in the atlas

vec4 Shade() {
    vec4 base = texture(_MainTex, vUv) * vColor;
    // Twice the way, so that the light is off the sprite at both ends.
    vec2 at = (vUv - _SpriteRect.xy) / max(_SpriteRect.zw, 0.0001) + 2.0 * _GlowUV;
    float onSprite = step(abs(at.x - 0.5), 0.5);
    return vec4(base.rgb + texture(_GlowTex, at).rgb * _GlowColor.rgb * _GlowColor.a * base.a * onSprite, base.a);
}
