// The reward view of a bought cannon gift box, whose icons fly off to the bag's corner instead of waiting for a tap.

#include "battle/engine/position.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/widgets/image.h"
#include "store/offers/cannon_gift_views.h"

namespace reef {
namespace {

constexpr float kWaitSeconds = 2, kStaggerSeconds = 0.2f, kFlySeconds = 0.5f;
/// From the screen's bottom left corner, where the lobby keeps its bag.
constexpr Vec2 kTargetFromCorner{258, 40};

}  // namespace

void CannonGiftCollect::Describe(Members<CannonGiftCollect>& m) {
    m.Base<Component>();
    m.Method("Play", &CannonGiftCollect::Play);
}

void CannonGiftCollect::Play(int count) {
    // What the view offered to press belongs to the behaviour that this one replaces.
    for (const char* pressed : {"foot", "mask"}) {
        if (const ObjectRef part = Object().Find(pressed)) part->SetActive(false);
    }
    StartRoutine(Collect(count));
}

Routine CannonGiftCollect::Collect(int count) {
    co_await Seconds(kWaitSeconds);
    for (const auto& animator : Object().GetComponentsInChildren<Animator>(true)) Destroy(*animator);
    const Vec2 half = Object().Size() * 0.5f;
    const Vec2 target = kTargetFromCorner - (half.x > 0 ? half : Vec2(Position::halfUIWidth, Position::halfUIHeight));

    // The cells lie in a row of their own, which sits where it likes in the view.
    std::vector<ObjectRef> cells;
    Vec2 inRow = target;
    if (const ObjectRef row = Object().Find("bg")) {
        inRow -= Vec2(row->LocalPosition());
        for (SceneObject* cell : row->Children()) {
            if (cell->ActiveSelf()) cells.emplace_back(cell);
        }
    }
    const int flying = std::min(count, static_cast<int>(cells.size()));
    for (int i = 0; i < flying; ++i) {
        Tweens::Sequence(cells[i])
            .AppendInterval(static_cast<float>(i) * kStaggerSeconds)
            .Append(Tweens::LocalMove(cells[i], Vec3(inRow, 0), kFlySeconds))
            .Join(Tweens::Scale(cells[i], Vec3(0, 0, 1), kFlySeconds));
    }
    Destroy(Object(), static_cast<float>(std::max(count, 0)) * kStaggerSeconds + kFlySeconds);
}

REEF_COMPONENT(CannonGiftCollect);

}  // namespace reef
