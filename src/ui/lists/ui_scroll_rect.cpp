/*
 * Drives two kinds of scroll area. One passes its movement on to a callback and switches the
 * list's items on and off as they enter and leave the view. The other keeps a target for each
 * axis, set by the end of a drag, an arrow or the wheel, and Update eases towards it until it
 * arrives. A drag drops the targets, so that the easing does not pull against the pointer.
 */
#include "ui/lists/ui_scroll_rect.h"

#include <cmath>

#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "ui/lists/ui_scroll_view.h"

namespace reef {
namespace {

/// Of a normalised position.
constexpr float kCloseEnough = 0.001f;

}  // namespace

REEF_COMPONENT(UIScrollRect);
REEF_COMPONENT(UIScrollRectSnap);

void UIScrollRect::Describe(Members<UIScrollRect>& m) {
    m.Base<ScrollRect>();
    REEF_FIELDS(UIScrollRect, scrollView, itemSize, optimize);
    m.Method("ListenScroll", &UIScrollRect::ListenScroll);
    m.Method("ListenEndDrag", &UIScrollRect::ListenEndDrag);
    m.Method("UpdateSize", &UIScrollRect::UpdateSize);
}

void UIScrollRect::OnStart() {
    UpdateSize();
    onValueChanged.Add(this, &UIScrollRect::OnScrolled);
}

void UIScrollRect::ListenScroll(Callback<void()> cb) {
    onScroll = std::move(cb);
    onValueChanged.Add(this, &UIScrollRect::OnScrolled);
}

void UIScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    onEndDrag();
}

void UIScrollRect::OnScrolled() {
    onScroll();
    const int axis = vertical ? 1 : 0;
    // An item size of 0, the default, leaves the hiding off. If both directions scroll, the
    // vertical one is checked.
    if (!optimize || !scrollView || !(horizontal || vertical) || itemSize[axis] <= 0) return;
    // Signed, so that content pulled past its start does not count as scrolled on.
    const float viewStart = vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
    // With items 100 long, a view of 250 and content scrolled by 120, items 1 to 3 overlap the
    // range from 120 to 370 and show, while item 0 ends at 100 and is hidden.
    for (int i = 0; i < scrollView->itemCount(); ++i) {
        const float start = itemSize[axis] * static_cast<float>(i);
        // Any overlap shows an item: one as wide as the view has no edge inside it and is still all that shows.
        if (const ObjectRef item = scrollView->GetItem(i))
            item->SetActive(start < viewStart + size[axis] && start + itemSize[axis] > viewStart);
    }
}

void UIScrollRectSnap::Describe(Members<UIScrollRectSnap>& m) {
    m.Base<ScrollRect>();
    REEF_FIELDS(UIScrollRectSnap, itemSize, spring, ignoreAdjustWhenStart, arrowSrc, arrowDst, onScrollEnd);
    m.Method("Refresh", &UIScrollRectSnap::Refresh);
    m.Method("OnBtnSrc", &UIScrollRectSnap::OnBtnSrc);
    m.Method("OnBtnDst", &UIScrollRectSnap::OnBtnDst);
    m.Method("ListenScrollEnd", &UIScrollRectSnap::ListenScrollEnd);
}

void UIScrollRectSnap::OnStart() {
    movement = ScrollMovement::Clamped;
    inertia = false;
    if (!ignoreAdjustWhenStart) Refresh();
}

void UIScrollRectSnap::Refresh() {
    for (const int axis : {0, 1})
        if (Scrolls(axis)) SetTarget(axis, FindNearest(axis, NormalizedPosition()[axis]));
}

float UIScrollRectSnap::FindNearest(int axis, float value) const {
    // Steps count from the left and from the top.
    const auto fromStart = [axis](float position) { return axis == 0 ? position : 1 - position; };
    const float step = Step(axis);
    // With nothing to scroll it rests at the left or the top, which is 0 for x but 1 for y.
    if (step <= 0) return fromStart(0);
    const float along = Clamp01(fromStart(value));
    const float whole = std::trunc(along / step), lower = step * whole, upper = step * (whole + 1);
    // With 400 to scroll and an itemSize of 100 a step is 0.25, so x = 0.6 goes to 0.5 rather than
    // 0.75. Near the end the upper step may exceed 1, which SetTarget clamps.
    return fromStart(std::abs(along - lower) < std::abs(along - upper) ? lower : upper);
}

void UIScrollRectSnap::SetTarget(int axis, float value) {
    value = Clamp01(value);
    target[axis] = value;
    ShowArrows(axis, value);
}

void UIScrollRectSnap::ShowArrows(int axis, float value) {
    if (arrowSrc) arrowSrc->SetActive(Range(axis) > 0 && value > kCloseEnough);
    if (arrowDst) arrowDst->SetActive(Range(axis) > 0 && value < 1 - kCloseEnough);
}

void UIScrollRectSnap::MoveBySteps(float steps) {
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        // Finishes the move under way, so that quick presses add up: at 0.1 on the way to 0.25,
        // another step of 0.25 leads to 0.5, not 0.35.
        if (target[axis]) JumpTo(axis, *target[axis]);
        SetTarget(axis, NormalizedPosition()[axis] + steps * Step(axis));
    }
}

void UIScrollRectSnap::Update() {
    for (const int axis : {0, 1}) {
        // Content that grows or shrinks under the arrows, or a drag, changes what lies beyond either end.
        if (!target[axis]) {
            if (Scrolls(axis)) ShowArrows(axis, NormalizedPosition()[axis]);
            continue;
        }
        const float goal = *target[axis];
        // A spring of 10 and a frame of 0.02 s cover a fifth of the way that is left. The clamp
        // keeps a long frame from overshooting, and the tolerance below ends an approach that
        // would otherwise go on in ever smaller moves.
        const float position = Lerp(NormalizedPosition()[axis], goal, Clamp01(spring * Time::Delta()));
        const bool arrived = Range(axis) <= 0 || std::abs(position - goal) <= kCloseEnough;
        JumpTo(axis, arrived ? goal : position);
        EventCenter::Trigger(Events::EVT_DOCK_RECT_DRAGING);
        if (!arrived) continue;
        // Cleared before the listeners run, so that a new target set by one of them stays.
        target[axis].reset();
        onScrollEnd.Emit();
        EventCenter::Trigger(Events::EVT_DOCK_RECT_SCROLL_DONE);
    }
}

void UIScrollRectSnap::OnDrag(const PointerEvent& event) {
    ScrollRect::OnDrag(event);
    target[0] = target[1] = std::nullopt;
    EventCenter::Trigger(Events::EVT_DOCK_RECT_DRAGING);
}

void UIScrollRectSnap::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    Refresh();
}

void UIScrollRectSnap::OnWheel(const PointerEvent& event) {
    // In a horizontal list a wheel of y = -1 gives 1, a step to the right. However far the wheel
    // turned, the event counts as one step.
    const float notches = vertical ? event.wheel.y : event.wheel.x - event.wheel.y;
    if (notches != 0) MoveBySteps(notches > 0 ? 1 : -1);
}

}  // namespace reef
