/*
 * Waits for a box's contact to last and reports the result as an event.
 */
#include "activities/chance/skill/stack_up/stack_up_collider.h"

#include "core/events/event_center.h"

namespace reef {

void StackUpCollider::Describe(Members<StackUpCollider>& m) { REEF_FIELDS(StackUpCollider, startTrigger, rigidbody); }

void StackUpCollider::OnTriggerEnter(BoxTrigger&) {
    // A new contact restarts the wait.
    CancelCall(&StackUpCollider::Judge);
    CallAfter(kStandSeconds, &StackUpCollider::Judge);
}

void StackUpCollider::OnTriggerExit(BoxTrigger&) {
    // Without this the pending Judge could still report success after the failure.
    CancelCall(&StackUpCollider::Judge);
    Destroy(*this);
    EventCenter::Trigger("evt_ddl_fail", {});
}

void StackUpCollider::Judge() {
    EventCenter::Trigger("evt_ddl_success", {});
    Destroy(*this);
    if (rigidbody) Destroy(*rigidbody);
}

REEF_COMPONENT(StackUpCollider);

}  // namespace reef
