// Averages a disc, along a sunflower spiral.
uniform vec4 _MainTex_TexelSize;
uniform float _Radius;  // in image heights

vec4 Shade() {
    const int taps = 12;
    const float goldenAngle = 2.39996;
    vec2 radius = _Radius * _MainTex_TexelSize.w * _MainTex_TexelSize.xy;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < taps; ++i) {
        float n = float(i) + 0.5;
        sum += texture(_MainTex, vUv + radius * sqrt(n / float(taps)) * vec2(cos(n * goldenAngle), sin(n * goldenAngle)));
    }
    return sum / float(taps);
}
