/*
 * Moves an object along a cubic curve, with the easing applied to the curve parameter.
 */
#include "core/actions/bezier_action.h"

namespace reef {

// Repeated linear mixing (de Casteljau) gives p0 at t = 0 and p3 at t = 1.
Vec3 GActionBezierTo::Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const auto mix = [t](Vec3 a, Vec3 b) { return (1 - t) * a + t * b; };
    const Vec3 q0 = mix(p0, p1), q1 = mix(p1, p2), q2 = mix(p2, p3);
    return mix(mix(q0, q1), mix(q1, q2));
}

void GActionBezierTo::Update(float t) {
    if (target) target->SetLocalPosition(Bezier(startPosition, control1, control2, endPosition, Eased(ease, t)));
}

ActionPtr GAction::BezierTo(float duration, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return std::make_shared<GActionBezierTo>(duration, p0, p1, p2, p3);
}

}  // namespace reef
