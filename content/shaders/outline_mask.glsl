// An outlined model's silhouette, in the colour of its glow at this moment.
uniform float _Time;
uniform sampler2D _OUTLIGHT_TEXTURE;
uniform float _OUTLIGHT_STRENGTH;
uniform float _OUTLIGHT_SPEED;  // tenths of a radian a second
uniform vec4 _OUTLIGHT_COLOR;
uniform vec2 OUT_LIGHT_BREATH;

vec4 Shade() {
    float breath = mix(OUT_LIGHT_BREATH.x, OUT_LIGHT_BREATH.y, 0.5 + 0.5 * sin(_Time * _OUTLIGHT_SPEED * 0.1));
    vec3 glow = _OUTLIGHT_COLOR.rgb * texture(_OUTLIGHT_TEXTURE, vUv).rgb * _OUTLIGHT_STRENGTH * breath;
    return vec4(glow, 1.0) * texture(_MainTex, vUv).a * vColor.a;
}
