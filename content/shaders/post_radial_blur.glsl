// The pass chooses the number of reads.
uniform vec3 _Params;  // the step as a share of the way to the centre, and the centre

vec4 Shade() {
    const int taps = PASS == 0 ? 4 : PASS == 1 ? 8 : PASS == 2 ? 10 : 20;
    vec2 stride = (_Params.yz - vUv) * _Params.x;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < taps; ++i) sum += texture(_MainTex, vUv + stride * float(i));
    return sum / float(taps);
}
