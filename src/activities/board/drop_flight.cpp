#include "activities/board/drop_flight.h"

#include "core/audio/audio.h"
#include "engine/anim/tween.h"

namespace reef {

float DropFlight::FlyTime(Vec2 from, Vec2 to) const { return glm::distance(from, to) / speed; }

void DropFlight::Launch(Component& owner, const SceneObject& item, int index, Vec2 from, Vec2 to, float flyTime,
                        Callback<void()> landed) const {
    const ObjectRef copy = Clone(item, owner.Object());
    copy->SetLocalScale(Vec3(0, 0, 1));
    copy->SetLocalPosition(from);
    copy->SetActive(false);
    Tweens::Sequence(copy)
        .AppendInterval(kHold)
        .AppendCallback(Callback<void()>(&owner, [copy] { copy->SetActive(true); }))
        .Append(Tweens::Scale(copy, Vec3(1.1f, 1.1f, 1), grow))
        .Append(Tweens::Scale(copy, Vec3(1, 1, 1), kSettle))
        .AppendInterval(static_cast<float>(index) * kInterval)
        .Append(Tweens::LocalMove(copy, Vec3(to, 0), flyTime).Ease(EaseType::QuadIn))
        .Join(Tweens::Scale(copy, Vec3(0.7f, 0.7f, 1), flyTime))
        .AppendCallback(Callback<void()>(&owner, [copy, landed] {
            if (landed) landed();
            Destroy(copy);
        }));
    owner.CallAfter(kHold, [] { Audio::PlayEffect("drop_item"); });
}

}  // namespace reef
