// name: Custom/Shiny
// Polished metal. The art's shading is read as relief, which catches a light that circles the table slowly
// (_RotateMatrix); the main camera's bearing (_Wolrd2HV) turns both into its view, and the table _NHxRoughness gives
// the strength of the highlight by how squarely a slope faces it and how rough the metal is.
uniform vec4 _MainTex_TexelSize;
uniform mat4 _Wolrd2HV;
uniform mat4 _RotateMatrix;
uniform sampler2D _NHxRoughness;
uniform float _Roughness;  // 0 a mirror, 1 matt
uniform float _Relief;     // how steep the art's shading makes its slopes
uniform vec4 _SpecColor;   // its alpha is the strength

float Height(vec2 uv) {
    vec4 colour = texture(_MainTex, uv);
    return dot(colour.rgb, vec3(0.3, 0.59, 0.11)) + colour.a;
}

vec3 InView(vec3 direction) { return normalize(mat3(_Wolrd2HV) * direction); }

vec4 Shade() {
    vec4 base = texture(_MainTex, vUv) * vColor;
    vec2 texel = _MainTex_TexelSize.xy * 1.5;
    vec2 slope = vec2(Height(vUv + vec2(texel.x, 0.0)) - Height(vUv - vec2(texel.x, 0.0)),
                      Height(vUv + vec2(0.0, texel.y)) - Height(vUv - vec2(0.0, texel.y)));
    vec3 normal = normalize(vec3(-slope * _Relief, 1.0));
    // Low over the table, from beyond it; as it circles, it sweeps across and spends half its round behind.
    vec3 light = (_RotateMatrix * vec4(0.0, 0.9, 0.44, 0.0)).xyz;
    vec3 halfway = normalize(light + vec3(0.0, 0.0, 1.0));
    float facing = clamp(dot(InView(normal), InView(halfway)), 0.0, 1.0);
    float strength = texture(_NHxRoughness, vec2(facing, _Roughness)).r * step(0.0, light.z);
    return base + vec4(_SpecColor.rgb * (_SpecColor.a * strength * base.a), 0.0);
}
