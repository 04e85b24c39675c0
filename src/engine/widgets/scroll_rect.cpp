/*
 * Scrolls content behind a view by changing its anchored position through MoveBy. During a drag
 * the events place the content and LateUpdate only samples its speed; afterwards LateUpdate calls
 * Coast, which spends that speed or springs back from an end. Dragging, coasting, the wheel and
 * ShowChild all take their limits from Overshoot, which compares ContentBounds with the view.
 * LateUpdate ends by updating the scrollbars and reporting changed bounds, while a scrollbar that
 * the user moves comes back in through SetPosition.
 */
#include "engine/widgets/scroll_rect.h"

#include <cmath>

#include "engine/render/input.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"

namespace reef {
namespace {

constexpr float kNegligible = 0.01f;
constexpr float kRestingSpeed = 2;
constexpr float kRubberStiffness = 0.55f;
constexpr float kSpeedFollowRate = 20;  // per second: how quickly the throw forgets the drag's earlier speed

/// How far the content follows a pull beyond its end: less and less, and never a whole view.
float Rubber(float pull, float view) {
    // In a view of 100, a pull of 100 gives 100 - 100 / 1.55 = 35.5 and a pull of 1000 gives 84.6.
    return view > 0 ? std::copysign(view - view / (std::abs(pull) * kRubberStiffness / view + 1), pull) : 0;
}

/// One exact step of a critically damped spring; returns the move towards a rest that lies `gap` away.
float SpringStep(float gap, float& speed, float smoothTime, float seconds) {
    // The lower bound keeps `omega` finite for a smooth time of 0. From rest, a gap of 100 with a
    // smooth time of 0.1 closes by 59.4 in 0.1 seconds: omega 20, decay 0.135, drift -200.
    const float omega = 2 / std::max(smoothTime, kNegligible);
    const float decay = std::exp(-omega * seconds);
    const float drift = (speed - omega * gap) * seconds;
    speed = (speed - omega * drift) * decay;
    return gap + (drift - gap) * decay;
}

}  // namespace

REEF_COMPONENT(ScrollRect);

void ScrollRect::Describe(Members<ScrollRect>& m) {
    m.Base<Component>();
    m.Field("content", &ScrollRect::content);
    m.Field("viewport", &ScrollRect::viewport);
    m.Field("horizontal", &ScrollRect::horizontal);
    m.Field("vertical", &ScrollRect::vertical);
    m.Field("movement", &ScrollRect::movement);
    m.Field("inertia", &ScrollRect::inertia);
    m.Field("decelerationRate", &ScrollRect::decelerationRate);
    m.Field("elasticity", &ScrollRect::elasticity);
    m.Field("wheelStep", &ScrollRect::wheelStep);
    m.Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
    m.Field("verticalScrollbar", &ScrollRect::verticalScrollbar);
    m.Field("onValueChanged", &ScrollRect::onValueChanged);
    m.Property("horizontalPosition", &ScrollRect::HorizontalPosition, &ScrollRect::SetHorizontalPosition).NotCloned();
    m.Property("verticalPosition", &ScrollRect::VerticalPosition, &ScrollRect::SetVerticalPosition).NotCloned();
    m.Method("StopMovement", &ScrollRect::StopMovement);
    m.Method("ShowChild", &ScrollRect::ShowChild);
}

Rect ScrollRect::ContentBounds() const {
    // Through the local transforms, which stay usable while a window opens from a scale of 0.
    Rect bounds = content->LocalRect();
    // Each step takes the rectangle from an object's space into its parent's, until it is in the
    // space of the view.
    for (ObjectRef object = content; object && object.Get() != &ViewObject(); object = object->Parent()) {
        const Vec2 position = object->LocalPosition(), scale = object->LocalScale();
        bounds = {position + bounds.min * scale, position + bounds.max * scale};
    }
    // The missing size is shared out by the pivot: content 100 high in a view of 300 with a pivot
    // y of 1 grows by 200 at the bottom only, and so rests at the top.
    const Vec2 lacking = glm::max(ViewObject().Size() - bounds.Size(), Vec2(0));
    return {bounds.min - lacking * content->Pivot(), bounds.max + lacking * (1.f - content->Pivot())};
}

Vec2 ScrollRect::Overshoot(Vec2 shift) const {
    if (movement == ScrollMovement::Unrestricted) return Vec2(0);
    const Rect view = ViewObject().LocalRect(), bounds = ContentBounds();
    // The bounds are at least as large as the view, so at most one of the two terms counts per
    // axis. With a view of 0..300, bounds of -150..350 and a shift of 200, the content would start
    // at 50, so the answer is -50.
    const Vec2 back =
        glm::min(view.min - bounds.min - shift, Vec2(0)) + glm::max(view.max - bounds.max - shift, Vec2(0));
    // Drops axes that do not scroll, and rounding errors that would keep the spring working at
    // rest.
    return back * Axes() * glm::step(Vec2(kNegligible), glm::abs(back));
}

Vec2 ScrollRect::NormalizedPosition() const {
    // Left and top, which also stands for an axis with nothing to scroll.
    Vec2 share(0, 1);
    if (!content) return share;
    const Rect view = ViewObject().LocalRect(), bounds = ContentBounds();
    const Vec2 travel = bounds.Size() - view.Size();
    for (const int axis : {0, 1}) {
        if (travel[axis] > kNegligible) share[axis] = (view.min - bounds.min)[axis] / travel[axis];
    }
    return share;
}

void ScrollRect::SetPosition(int axis, float share) {
    if (!content || !std::isfinite(share)) return;
    Layout::ArrangeNow(*content);
    const Rect view = ViewObject().LocalRect(), bounds = ContentBounds();
    Vec2 shift(0);
    // The inverse of NormalizedPosition: a share of 0.25 with a view of 0..300 and bounds of
    // -150..350 shifts by 100, to -50..450.
    shift[axis] = (view.min - share * (bounds.Size() - view.Size()) - bounds.min)[axis];
    velocity[axis] = 0;
    MoveBy(shift);
}

void ScrollRect::ShowChild(const ObjectRef& child) {
    if (!content || !child) return;
    Layout::ArrangeNow(*content);
    Rect place = child->LocalRect();
    ObjectRef object = child;
    for (; object && object.Get() != &ViewObject(); object = object->Parent()) {
        const Vec2 position = object->LocalPosition(), scale = object->LocalScale();
        place = {position + place.min * scale, position + place.max * scale};
    }
    if (!object) return;  // not under this view
    const Rect view = ViewObject().LocalRect();
    // The far edge first, so that the left and the top win where the child does not fit.
    Vec2 shift(std::min(view.max.x - place.max.x, 0.f), std::max(view.min.y - place.min.y, 0.f));
    shift.x = std::max(shift.x, view.min.x - place.min.x);
    shift.y = std::min(shift.y, view.max.y - place.max.y);
    shift *= Axes();
    velocity = Vec2(0);
    // Overshoot is asked about the shifted content, so showing a child near an end does not pull
    // the content past it.
    MoveBy(shift + Overshoot(shift));
}

// Callers must have checked `content`.
void ScrollRect::MoveBy(Vec2 shift) {
    if (shift != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    // The point before this event's movement, so that the first OnDrag includes that movement.
    const auto point = Pointer::ScreenToLocal(ViewObject(), event.position - event.delta);
    dragging = content && point;
    if (!dragging) return;
    grabbedAt = *point;
    contentAtGrab = lastPosition = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const auto point = Pointer::ScreenToLocal(ViewObject(), event.position);
    if (!dragging || !content || !point) return;
    // Measured from the grab and not from the last event, so that the rubber's resistance does not
    // add up from event to event.
    const Vec2 shift = (contentAtGrab + *point - grabbedAt - content->AnchoredPosition()) * Axes();
    const Vec2 back = Overshoot(shift), view = ViewObject().Size();
    const Vec2 give =
        movement == ScrollMovement::Elastic ? Vec2(Rubber(back.x, view.x), Rubber(back.y, view.y)) : Vec2(0);
    // `shift + back` stops exactly at the end; taking `give` off, which points the same way as
    // `back`, lets the content stretch beyond it.
    MoveBy(shift + back - give);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging = false; }

void ScrollRect::OnWheel(const PointerEvent& event) {
    if (!content || dragging) return;
    // Wheel up moves the content down, towards its top. A list that is only horizontal takes both
    // wheel directions, and up moves it towards its left end.
    const Vec2 notches = vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
    const Vec2 shift = notches * wheelStep * Axes();
    StopMovement();
    // The wheel stops at the ends even when the movement is elastic.
    MoveBy(shift + Overshoot(shift));
}

void ScrollRect::Coast(float seconds) {
    const Vec2 back = Overshoot();
    Vec2 shift(0);
    for (const int axis : {0, 1}) {
        if (movement == ScrollMovement::Elastic && back[axis] != 0) {
            shift[axis] = SpringStep(back[axis], velocity[axis], elasticity, seconds);
        } else if (inertia && std::abs(velocity[axis]) > kRestingSpeed) {
            // A power of the time, so the loss of speed does not depend on the frame rate: at a
            // rate of 0.135, 1000 falls to 367 in half a second.
            velocity[axis] *= std::pow(decelerationRate, seconds);
            shift[axis] = velocity[axis] * seconds;
        } else {
            velocity[axis] = 0;
        }
    }
    MoveBy(movement == ScrollMovement::Clamped ? shift + Overshoot(shift) : shift);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float seconds = Time::UnscaledDelta();
    dragging &= Input::PointerHeld();  // the end of a drag does not reach a list that was hidden meanwhile
    if (!dragging) {
        Coast(seconds);
    } else if (inertia && seconds > 0) {
        const Vec2 speed = (content->AnchoredPosition() - lastPosition) / seconds;
        // At 60 frames a second each frame takes a third of the new speed. Holding still before
        // letting go therefore lets the throw die away.
        velocity = Lerp(velocity, speed, Clamp01(seconds * kSpeedFollowRate));
    }
    lastPosition = content->AnchoredPosition();

    SyncScrollbar(0);
    SyncScrollbar(1);
    const Rect bounds = ContentBounds();
    // `reportedBounds` starts empty, so the first update with content reports as well.
    if (std::exchange(reportedBounds, bounds) != bounds) onValueChanged.Emit(NormalizedPosition());
}

void ScrollRect::SyncScrollbar(int axis) {
    const Ref<Scrollbar> bar = axis ? verticalScrollbar : horizontalScrollbar;
    if (!bar) return;
    // Subscribes when a bar is first met, so a bar assigned later is heard too, without another
    // listener being added each frame.
    if (std::exchange(heard[axis], bar) != bar) {
        bar->onValueChanged.Add(this, axis ? &ScrollRect::SetVerticalPosition : &ScrollRect::SetHorizontalPosition);
    }
    const float view = ViewObject().Size()[axis], whole = ContentBounds().Size()[axis];
    bar->Object().SetActive(whole > view + kNegligible);
    // Stretching shortens the thumb: a view of 300 on content of 600, pulled 60 too far, shows 0.4
    // instead of 0.5. Show does not notify, so this does not come back as a SetPosition.
    bar->Show(NormalizedPosition()[axis], (view - std::abs(Overshoot()[axis])) / whole);
}

}  // namespace reef
