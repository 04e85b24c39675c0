// name: UI/Pinball/Gauge
// The liquid in a pinball gauge. The mask's offset along the tube (_Mask_ST.z) sets the level: at _MaskRange.x the
// tube is empty, at _MaskRange.y full. The mask's pattern drifts through the liquid, whose top ripples.
uniform sampler2D _Mask;
uniform vec4 _Mask_ST;
uniform vec4 _MaskRange;
uniform vec4 _SpriteRect;  // the sprite's corner and size in the atlas
uniform float _Time;

vec4 Shade() {
    vec4 base = texture(_MainTex, vUv) * vColor;
    vec2 local = (vUv - _SpriteRect.xy) / max(_SpriteRect.zw, vec2(0.0001));
    float span = _MaskRange.x - _MaskRange.y;
    float level = clamp((_MaskRange.x - _Mask_ST.z) / (abs(span) < 0.0001 ? 1.0 : span), 0.0, 1.0);
    float ripple = 0.012 * sin(local.x * 11.0 + _Time * 5.0);
    float below = (1.0 - smoothstep(level + ripple - 0.012, level + ripple + 0.012, local.y)) * step(0.001, level);
    float pattern = texture(_Mask, vec2(local.x * 0.8, local.y * 2.0 - _Time * 0.15)).r;
    float crest = (1.0 - smoothstep(0.0, 0.05, abs(local.y - level - ripple))) * step(0.001, level) * step(level, 0.999);
    vec3 colour = base.rgb * (0.7 + 0.45 * pattern) + vec3(0.5) * crest * base.a;
    float shown = max(below, crest * 0.8);
    return vec4(colour * shown, base.a * shown);  // colours are premultiplied
}
