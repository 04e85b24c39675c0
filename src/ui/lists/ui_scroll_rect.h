#pragma once

#include "engine/widgets/scroll_rect.h"

namespace reef {

class UIScrollView;

/// A scroll area that reports its movement and hides the items of its list that are out of view.
class UIScrollRect final : public ScrollRect {
public:
    static void Describe(Members<UIScrollRect>& m);

    // Each replaces the callback before it.
    void ListenScroll(Callback<void()> cb);
    void ListenEndDrag(Callback<void()> cb) { onEndDrag = std::move(cb); }
    /// Call it after resizing the area.
    void UpdateSize() { size = Object().Size(); }

    void OnEndDrag(const PointerEvent& event) override;

    Ref<UIScrollView> scrollView;
    Vec2 itemSize{0};
    bool optimize = true;

private:
    void OnStart() override;
    void OnScrolled();

    Callback<void()> onScroll, onEndDrag;
    Vec2 size{0};
};

/// A scroll area that comes to rest on whole steps, with two arrows that move it by one.
class UIScrollRectSnap final : public ScrollRect {
public:
    static void Describe(Members<UIScrollRectSnap>& m);

    /// Heads for the nearest step.
    void Refresh();
    /// One step towards position 0 (the left, the bottom), and one towards 1.
    void OnBtnSrc() { MoveBySteps(-1); }
    void OnBtnDst() { MoveBySteps(1); }
    void ListenScrollEnd(Callback<void()> cb) { onScrollEnd.Add(std::move(cb)); }

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    /// The step, in the content's units.
    float itemSize = 100;
    float spring = 10;
    bool ignoreAdjustWhenStart = false;
    ObjectRef arrowSrc, arrowDst;
    Signal<> onScrollEnd;

private:
    void OnStart() override;
    void Update() override;

    // An axis is 0 for x and 1 for y.
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// How much longer than the view the content is. The view is the viewport, which may leave bands of the list's
    /// own rectangle free: measured against the rectangle, every step would scroll a little more than an item.
    float Range(int axis) const { return content ? content->Size()[axis] - ViewObject().Size()[axis] : 0; }
    /// The normalised step; 0 when there is nothing to scroll.
    float Step(int axis) const { return Range(axis) > 0 ? itemSize / Range(axis) : 0; }
    float FindNearest(int axis, float value) const;
    void SetTarget(int axis, float value);
    /// Each arrow shows while there is more to see on its side of that position.
    void ShowArrows(int axis, float value);
    void JumpTo(int axis, float value) { axis == 0 ? SetHorizontalPosition(value) : SetVerticalPosition(value); }
    void MoveBySteps(float steps);

    /// Where each axis is heading, while it is.
    std::optional<float> target[2];
};

}  // namespace reef
