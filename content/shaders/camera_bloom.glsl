// name: Custom/CustomBloom
// Passes: 0, 1 pick what is bright; 2, 3, 4 halve; 5, 6 double and add a level; 7, 8 add to the image.
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _BloomTex;
uniform float _SampleScale;
uniform float _Threshold;
uniform vec3 _Curve;
uniform float _PrefilterOffs;
uniform float _Intensity;

vec3 At(float x, float y) { return texture(_MainTex, vUv + vec2(x, y) * _MainTex_TexelSize.xy).rgb; }
float Brightness(vec3 c) { return max(c.r, max(c.g, c.b)); }
vec3 Median(vec3 a, vec3 b, vec3 c) { return max(min(a, b), min(max(a, b), c)); }

// The threshold, with a rounded corner.
vec3 Bright(vec3 c) {
    float brightness = Brightness(c);
    float knee = clamp(brightness - _Curve.x, 0.0, _Curve.y);
    return c * max(_Curve.z * knee * knee, brightness - _Threshold) / max(brightness, 0.0001);
}

vec3 Box(float d) { return (At(-d, -d) + At(d, -d) + At(-d, d) + At(d, d)) * 0.25; }
vec3 Tent(float d) { return (Box(d) + At(0.0, 0.0)) * 0.25 + (At(-d, 0.0) + At(d, 0.0) + At(0.0, -d) + At(0.0, d)) * 0.125; }

// A lone bright pixel counts for less, or it would flicker as it moves.
vec4 Weighted(vec3 c) { return vec4(c, 1.0) / (1.0 + Brightness(c)); }

vec4 Shade() {
#if PASS == 0
    vec3 c = Bright(At(_PrefilterOffs, _PrefilterOffs));
#elif PASS == 1
    float o = _PrefilterOffs;
    vec3 c = Bright(Median(At(o, o), At(o + 1.0, o), At(o, o + 1.0)));
#elif PASS == 3
    vec4 sum = Weighted(At(-1.0, -1.0)) + Weighted(At(1.0, -1.0)) + Weighted(At(-1.0, 1.0)) + Weighted(At(1.0, 1.0));
    vec3 c = sum.rgb / sum.a;
#elif PASS == 2 || PASS == 4
    vec3 c = Box(1.0);
#elif PASS == 5
    vec3 c = texture(_BloomTex, vUv).rgb + Box(0.5 * _SampleScale);
#elif PASS == 6
    vec3 c = texture(_BloomTex, vUv).rgb + Tent(_SampleScale);
#elif PASS == 7
    // This pass covers the screen, so it reads the glow only once.
    vec3 c = texture(_BloomTex, vUv).rgb + At(0.0, 0.0) * _Intensity;
#else
    vec3 c = texture(_BloomTex, vUv).rgb + Tent(_SampleScale) * _Intensity;
#endif
    return vec4(c, 1.0);
}
