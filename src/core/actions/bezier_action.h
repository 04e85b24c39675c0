#pragma once

#include "core/actions/action.h"

namespace reef {

/// Moves along a cubic Bezier curve, from its first point wherever the object was.
class GActionBezierTo final : public GActionInterval {
public:
    GActionBezierTo(float seconds, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3)
        : GActionInterval(seconds), endPosition(p3), startPosition(p0), control1(p1), control2(p2) {}

    static Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

    ActionPtr Clone() const override { return BezierTo(duration, startPosition, control1, control2, endPosition); }
    void Update(float t) override;

private:
    Vec3 endPosition, startPosition, control1, control2;
};

}  // namespace reef
