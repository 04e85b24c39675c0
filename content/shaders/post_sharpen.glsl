uniform vec4 _MainTex_TexelSize;
uniform float _CentralFactor;
uniform float _SideFactor;

vec4 At(float x, float y) { return texture(_MainTex, vUv + vec2(x, y) * _MainTex_TexelSize.xy); }

vec4 Shade() {
    return At(0.0, 0.0) * _CentralFactor - (At(-1.0, 0.0) + At(1.0, 0.0) + At(0.0, -1.0) + At(0.0, 1.0)) * _SideFactor;
}
