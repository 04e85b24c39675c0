#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace reef {

/// One client of the touches on the sea. Points are in UI units. It stops listening when it is destroyed.
struct TouchListener : Tracked {
    using Callback1 = Callback<bool(Vec2)>;
    using Callback2 = Callback<void(Vec2)>;

    bool enable = true;
    bool pass = false;     ///< it has taken the present touch, and so gets its moves and its end
    bool swallow = false;  ///< keeps the touch from the listeners behind it
    Callback1 onTouchBegin;
    Callback2 onTouchMove, onTouchEnd, onClick;
};

/// Lies behind the battle's interface, and hands the touches that get through to its listeners, the newest first.
class TouchEngine final : public Component,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public PointerClickHandler,
                          public DragHandler {
public:
    /// A listener that is there already moves to the front.
    static void Add(TouchListener& listener);
    static void Remove(TouchListener& listener);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Update() override;

    bool isDown = false;
    Vec2 lastPoint{0};  ///< the present touch's last point, in UI units
};

}  // namespace reef
