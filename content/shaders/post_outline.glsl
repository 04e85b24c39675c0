// Passes: 0 blurs the mask; 1 cuts the models out of the blur; 2 adds what is left to the image.
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _BlurTex;
uniform vec2 _offsets;
uniform float _OutlineStrength;

vec4 Pair(vec2 d) { return texture(_MainTex, vUv + d) + texture(_MainTex, vUv - d); }

vec4 Shade() {
    vec4 centre = texture(_MainTex, vUv);
#if PASS == 0
    vec2 way = _offsets * _MainTex_TexelSize.xy;
    return centre * 0.4 + Pair(way) * 0.2 + Pair(way * 2.0) * 0.1;
#elif PASS == 1
    return texture(_BlurTex, vUv) * (1.0 - centre.a);
#else
    return vec4(centre.rgb + texture(_BlurTex, vUv).rgb * _OutlineStrength, centre.a);
#endif
}
