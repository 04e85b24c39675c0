// A veil with two soft holes, which a FishMask moves.
uniform vec2 _Position;
uniform vec2 _Position2;
uniform float _Radius;
uniform float _Stretch;  // the x scale of the veil's object, by which the holes' x has been divided

float Veil(vec2 hole) { return smoothstep(0.6 * _Radius, _Radius, distance(vWorld.xy, hole * vec2(_Stretch, 1.0))); }

vec4 Shade() { return texture(_MainTex, vUv) * vColor * Veil(_Position) * Veil(_Position2); }
