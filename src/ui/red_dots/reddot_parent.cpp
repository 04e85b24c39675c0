/*
 * Compares the positions of the dots in a scroll list with this object's own, and enables the
 * image when an active dot lies past it on the side named by pos. Refresh collects the dots and
 * then runs Evaluate; scrolling runs only Evaluate, over the dots last collected.
 */
#include "ui/red_dots/reddot_parent.h"

#include <algorithm>

#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_rect.h"

namespace reef {
namespace {

/// Time for the list's buttons to have made their dots.
constexpr float kSettleSeconds = 1;

}  // namespace

REEF_COMPONENT(ReddotChild);
REEF_COMPONENT(ReddotParent);

void ReddotParent::Describe(Members<ReddotParent>& m) {
    m.Base<Component>();
    REEF_FIELDS(ReddotParent, pos, scroll);
}

void ReddotParent::OnStart() {
    // Has to be set before Refresh, whose Evaluate uses it unchecked.
    dot = GetComponent<Image>();
    scroll->onValueChanged.Add(this, &ReddotParent::Evaluate);
    Refresh();
    EventCenter::Listen(Events::DOCK_REFRSH, this, &ReddotParent::Refresh);
    CallAfter(kSettleSeconds, &ReddotParent::Refresh);
}

void ReddotParent::Refresh() {
    if (!scroll) return;
    dots = scroll->Object().GetComponentsInChildren<ReddotChild>();
    Evaluate();
}

void ReddotParent::Evaluate() {
    dot->SetEnabled(std::any_of(dots.begin(), dots.end(), [this](const Ref<ReddotChild>& child) {
        // A dot may have been destroyed since it was collected, hence the null test.
        return child && child->Object().ActiveInHierarchy() && IsBeyond(child->Object().Position());
    }));
}

// The comparisons are strict: for Left, with this object at x 100, a dot at 80 gives -20 and
// counts, while one at exactly 100 does not.
bool ReddotParent::IsBeyond(Vec2 point) const {
    const Vec2 away = point - Vec2(Object().Position());
    switch (pos) {
        case Position::Left: return away.x < 0;
        case Position::Right: return away.x > 0;
        case Position::Top: return away.y > 0;
        case Position::Bottom: return away.y < 0;
    }
    return false;
}

}  // namespace reef
