#pragma once

#include "engine/base/signal.h"
#include "engine/widgets/pointer.h"

namespace reef {

class Scrollbar;

/// What happens at the ends of the content.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };
REEF_ENUM(ScrollMovement, "unrestricted", "elastic", "clamped");

/// Moves `content` behind a view by dragging, coasting and the wheel. It does its own work in LateUpdate; a subclass
/// is free to use every other step. Content smaller than the view rests where its pivot says.
class ScrollRect : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(Members<ScrollRect>& m);

    /// From 0 at the left and the bottom of the content to 1; beyond while it is stretched.
    Vec2 NormalizedPosition() const;
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    /// These run the content's layouts first, so they hold for a list that has just been filled.
    void SetHorizontalPosition(float share) { SetPosition(0, share); }
    void SetVerticalPosition(float share) { SetPosition(1, share); }
    void StopMovement() { velocity = Vec2(0); }
    /// Moves the content the least that brings `child`, which lies somewhere under it, wholly into the view; a child
    /// taller or wider than the view shows its top or left.
    void ShowChild(const ObjectRef& child);
    bool IsDragging() const { return dragging; }

    void OnGrab(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    ObjectRef content;
    /// The own object when unset.
    ObjectRef viewport;
    bool horizontal = false, vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    /// The share of its speed that coasting content keeps over a second.
    float decelerationRate = 0.135f;
    /// About the seconds that stretched content takes to spring back.
    float elasticity = 0.1f;
    float wheelStep = 60;
    /// Shown only while there is something to scroll.
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
    Vec2 velocity{0};
    /// With the normalised position, once in each frame in which the content has moved or changed its size.
    Signal<Vec2> onValueChanged;

protected:
    void LateUpdate() override;
    SceneObject& ViewObject() const { return viewport ? *viewport : Object(); }

private:
    /// In the view's space, and grown to the view's size where it is smaller.
    Rect ContentBounds() const;
    /// The move that brings the content, once shifted by `shift`, back within its ends.
    Vec2 Overshoot(Vec2 shift = Vec2(0)) const;
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    void MoveBy(Vec2 shift);
    void SetPosition(int axis, float share);
    void Coast(float seconds);
    void SyncScrollbar(int axis);

    bool dragging = false;
    Vec2 grabbedAt{0}, contentAtGrab{0}, lastPosition{0};
    std::optional<Rect> reportedBounds;
    Ref<Scrollbar> heard[2];
};

}  // namespace reef
