// Dark but for a soft-edged hole around _Center: a circle, or a rectangle with round corners. Lengths are UI units.
uniform vec4 _Center;
uniform float _Slider;
uniform float _SliderX;
uniform float _SliderY;

const float kUnitsPerWorld = 100.0, kEdge = 16.0;

vec4 Shade() {
    vec2 beyond = max(abs(vWorld.xy * kUnitsPerWorld - _Center.xy) - vec2(_SliderX, _SliderY), 0.0);
    return vColor * smoothstep(0.0, kEdge, length(beyond) - _Slider);
}
