#pragma once

#include "engine/scene/triggers.h"

namespace reef {

/// Judges a box by its contact with what it lands on: a second of contact is a box that stands, and a contact that
/// ends first is a box that fell off. Either way it judges once and then leaves the box alone.
class StackUpCollider final : public Component, public TriggerHandler {
public:
    static void Describe(Members<StackUpCollider>& m);

    void OnTriggerEnter(BoxTrigger& other) override;
    void OnTriggerExit(BoxTrigger& other) override;

    Ref<BoxTrigger> startTrigger;
    Ref<Rigidbody> rigidbody;

    static constexpr float kStandSeconds = 1;

private:
    void Judge();
};

}  // namespace reef
