// The three passes of the Bloom effect.
uniform vec4 _MainTex_TexelSize;
uniform float _Threshold;
uniform vec2 _Direction;
uniform float _Intensity;
uniform sampler2D _Glow;

vec4 Shade() {
    vec4 centre = texture(_MainTex, vUv);
#if PASS == 0
    float brightness = max(centre.r, max(centre.g, centre.b));
    return centre * smoothstep(_Threshold, 1.0001, brightness);
#elif PASS == 1
    // A nine-tap Gaussian in five reads, each of the outer four falling between two texels.
    vec2 near = _Direction * _MainTex_TexelSize.xy * 1.3846;
    vec2 far = _Direction * _MainTex_TexelSize.xy * 3.2308;
    return centre * 0.2270 + (texture(_MainTex, vUv + near) + texture(_MainTex, vUv - near)) * 0.3162 +
           (texture(_MainTex, vUv + far) + texture(_MainTex, vUv - far)) * 0.0703;
#else
    return vec4(centre.rgb + texture(_Glow, vUv).rgb * _Intensity, centre.a);
#endif
}
