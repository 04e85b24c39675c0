// name: Custom/CustomBloom1
// Passes: 0 adds to the image; 6, 7 pick what is bright; 1, 8 shrink; 2, 3 and, with fewer reads, 4, 5 blur.
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _Bloom;
uniform vec4 _Parameter;  // spread, -, threshold, intensity

vec3 At(vec2 texels) { return texture(_MainTex, vUv + texels * _MainTex_TexelSize.xy).rgb; }
vec3 Pair(vec2 texels) { return At(texels) + At(-texels); }
vec3 Box(float d) { return (Pair(vec2(d, d)) + Pair(vec2(d, -d))) * 0.25; }
vec3 Bright(vec3 c) { return max(c - _Parameter.z, 0.0) * _Parameter.w; }

vec4 Shade() {
    vec3 centre = At(vec2(0.0));
    vec2 way = (PASS % 2 == 0 ? vec2(0.0, 1.0) : vec2(1.0, 0.0)) * _Parameter.x;
#if PASS == 0
    vec3 c = centre + texture(_Bloom, vUv).rgb;
#elif PASS == 1
    vec3 c = Box(0.5);
#elif PASS == 2 || PASS == 3
    vec3 c = centre * 0.2161 + Pair(way) * 0.1907 + Pair(way * 2.0) * 0.1311 + Pair(way * 3.0) * 0.0702;
#elif PASS == 4 || PASS == 5
    vec3 c = centre * 0.2161 + Pair(way * 1.4074) * 0.3218 + Pair(way * 3.0) * 0.0702;
#elif PASS == 6
    vec3 c = Bright(centre);
#elif PASS == 7
    vec3 c = Bright(Box(1.0));
#else
    vec3 c = Box(1.0);
#endif
    return vec4(c, 1.0);
}
