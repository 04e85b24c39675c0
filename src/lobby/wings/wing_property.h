#pragma once

#include "engine/scene/component.h"

namespace reef {

/// On a wing's template: how long a viewer lets the wing be seen before it shows what comes next.
class WingProperty final : public Component {
public:
    static void Describe(Members<WingProperty>& m);

    /// The wing's own time, or the usual one when its template says none.
    static float ShowTimeOf(ObjectRef wing);

    float showTime = kShowTime;

private:
    static constexpr float kShowTime = 2;
};

}  // namespace reef

namespace reef {

/// On a wing's template, whose own animation calls `Loop` to start the wing over: the opening beat, then the idle loop.
class UIWing final : public Component {
public:
    static void Describe(Members<UIWing>& m);

    void Loop();
};

}  // namespace reef
