/*
 * Flies copies of an item from a fish to a button, then settles the wallet credit that stands for
 * them. Aim has to run before Fly, since it stores the count, the credit and both end points. Fly
 * launches the copies and sets one timer for the whole flock, which ends in OnEffectFinished.
 */
#include "activities/board/drop_flight.h"

#include "battle/engine/battle_world.h"
#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "engine/anim/tween.h"
#include "player/wallet.h"

namespace reef {

float DropFlight::FlyTime(Vec2 from, Vec2 to) const { return glm::distance(from, to) / speed; }

void DropFlight::Launch(Component& owner, const SceneObject& item, int index, Vec2 from, Vec2 to, float flyTime,
                        Callback<void()> landed) const {
    const ObjectRef copy = Clone(item, owner.Object());
    copy->SetLocalScale(Vec3(0, 0, 1));
    copy->SetLocalPosition(from);
    copy->SetActive(false);
    // The copies appear and grow together, then leave one by one: copy 0 at once, copy 2 after two
    // intervals.
    Tweens::Sequence(copy)
        .AppendInterval(kHold)
        .AppendCallback(Callback<void()>(&owner, [copy] { copy->SetActive(true); }))
        .Append(Tweens::Scale(copy, Vec3(1.1f, 1.1f, 1), grow))
        .Append(Tweens::Scale(copy, Vec3(1, 1, 1), kSettle))
        .AppendInterval(static_cast<float>(index) * kInterval)
        // They gather pace into the button, as if it drew them in.
        .Append(Tweens::LocalMove(copy, Vec3(to, 0), flyTime).Ease(EaseType::QuadIn))
        .Join(Tweens::Scale(copy, Vec3(0.7f, 0.7f, 1), flyTime))
        .AppendCallback(Callback<void()>(&owner, [copy, landed] {
            if (landed) landed();
            Destroy(copy);
        }));
    owner.CallAfter(kHold, [] { Audio::PlayEffect("drop_item"); });
}

void DropFlock::Describe(Members<DropFlock>& m) {
    m.Base<Component>();
    m.Field("itemGo", &DropFlock::itemGo);
}

void DropFlock::Aim(int fish, ObjectRef target, int count, int creditId) {
    fishId = fish;
    itemCount = count;
    evtId = creditId;
    // The button's place in this object's own space, where the copies move, whatever parent the button has.
    destPos = Vec2(Object().ToLocal(target->Position())) + Vec2(-30, 0);
    const Ref<BattleWorld> world = BattleWorld::Current();
    // A fish that has already gone gives the point (0, 0) as the start.
    fishPos = world && world->GetFishByFishId(fishId) ? world->GetFishPosUI(fishId) : Vec2(0);
}

void DropFlock::Fly(const DropFlight& flight, Callback<void()> landed) {
    // The time is measured from the fish even where startPos moves the start, so a replaced start
    // changes the speed and not the duration.
    const float flyTime = flight.FlyTime(fishPos, destPos);
    const Vec2 from = startPos.value_or(fishPos);
    for (int i = 0; i < itemCount; ++i) flight.Launch(*this, *itemGo, i, from, destPos, flyTime, landed);
    CallAfter(flight.Seconds(flyTime, itemCount), [this] { OnEffectFinished(); });
}

void DropFlock::OnEffectFinished() {
    EventCenter::Trigger(PropertyEvents::event_add_property, {evtId});
    // The delay keeps this object, which owns the copies, alive for the last landing and for
    // OnCredited below.
    Destroy(Object(), DropFlight::kLastLanding);  // once the last is down
    OnCredited();
}

}  // namespace reef
