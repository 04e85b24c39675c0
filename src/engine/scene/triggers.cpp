#include "engine/scene/triggers.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace reef {
namespace {

std::vector<BoxTrigger*>& Live() {
    static std::vector<BoxTrigger*> live;
    return live;
}

void Tell(SceneObject& object, BoxTrigger& other, bool entered) {
    for (const auto& component : object.Components()) {
        if (auto* handler = dynamic_cast<TriggerHandler*>(component.get())) {
            if (entered)
                handler->OnTriggerEnter(other);
            else
                handler->OnTriggerExit(other);
        }
    }
}

}  // namespace

void Rigidbody::Describe(Members<Rigidbody>& m) { REEF_FIELDS(Rigidbody, isKinematic, useGravity, velocity); }

void Rigidbody::FixedUpdate() {
    if (isKinematic) return;
    const float step = Time::Delta();
    if (useGravity) velocity.y += kGravity * step;
    Object().SetLocalPosition(Object().LocalPosition() + velocity * step);
}

void BoxTrigger::Describe(Members<BoxTrigger>& m) { REEF_FIELDS(BoxTrigger, center, size); }

void BoxTrigger::OnEnable() { Live().push_back(this); }

void BoxTrigger::OnDisable() {
    std::erase(Live(), this);
    for (const Ref<BoxTrigger>& other : std::exchange(touching, {}))
        if (other) Part(*other);
}

void BoxTrigger::Bounds(Vec3& low, Vec3& high) const {
    const Vec3 half = size * 0.5f;
    low = Vec3(std::numeric_limits<float>::max());
    high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local =
            center + Vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z);
        const Vec3 world = Object().ToWorld(local);
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
}

bool BoxTrigger::Touches(const BoxTrigger& other) const {
    Vec3 low, high, otherLow, otherHigh;
    Bounds(low, high);
    other.Bounds(otherLow, otherHigh);
    return glm::all(glm::lessThan(low, otherHigh)) && glm::all(glm::lessThan(otherLow, high));
}

bool BoxTrigger::Moved() const { return static_cast<bool>(Object().GetComponentInParent<Rigidbody>()); }

void BoxTrigger::Part(BoxTrigger& other) {
    std::erase(other.touching, Ref<BoxTrigger>(this));
    Tell(Object(), other, false);
    Tell(other.Object(), *this, false);
}

// Each pair is looked at by one of its triggers: the one with a body, or of two with bodies the one that came first.
void BoxTrigger::FixedUpdate() {
    if (!Moved()) return;
    const std::vector<BoxTrigger*> live = Live();
    for (BoxTrigger* other : live) {
        if (other == this || (other->Moved() && other < this)) continue;
        const Ref<BoxTrigger> ref(other);
        const bool was = std::ranges::count(touching, ref) > 0, now = Touches(*other);
        if (now && !was) {
            touching.push_back(ref);
            other->touching.emplace_back(this);
            Tell(Object(), *other, true);
            Tell(other->Object(), *this, true);
        } else if (was && !now) {
            std::erase(touching, ref);
            Part(*other);
        }
    }
}

REEF_COMPONENT(Rigidbody);
REEF_COMPONENT(BoxTrigger);

}  // namespace reef
