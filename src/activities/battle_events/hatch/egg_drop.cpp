// The battle's egg button: the eggs that a boss drops wait for the end of its show, then burst out and fly to the
// button, or to the seat of the player who caught it.

#include "activities/battle_events/hatch.h"
#include "battle/effects/drops/activity_drop.h"
#include "battle/effects/settle_box.h"
#include "battle/effects/sorting/battle_layer.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "engine/base/random.h"
#include "net/requests/battle_events.h"

namespace reef {

class GameEffectEggDrop final : public ActivityDrop {
    using Self = GameEffectEggDrop;

public:
    static void Describe(Members<Self>& m) {
        m.Base<ActivityDrop>();
        REEF_FIELDS(Self, guide, dot, dotClient);
        m.Method("OnBtnEgg", &Self::OnBtnEgg);
    }

    ObjectRef guide;      ///< the tap hint, while it shows
    ObjectRef dot;        ///< the button's red dot
    ObjectRef dotClient;  ///< shown when own eggs have come

private:
    using A = GAction;
    static constexpr std::string_view kBundle = "ui_hatch";
    static constexpr int kHintedDrops = 10;  // the hint shows until the player has seen this many eggs land
    static constexpr float kEggInterval = 0.05f, kOutSeconds = 0.5f, kShownSeconds = 2.5f, kInSeconds = 1;

    bool Accepts(const Catch& caught) const override {
        return Game::playing && std::ranges::count(Hatch::eggLists, caught.item.itemId) > 0;
    }

    void Fly(const Waiting& waiting) override {
        if (waiting.caught.seatId == Game::seatId) dotClient->SetActive(true);
        PlayDropEffect(waiting);
    }

    void PlayDropEffect(const Waiting& waiting) {
        const Catch& caught = waiting.caught;
        const bool isMe = caught.seatId == Game::seatId;
        const ObjectRef layer = Object().Parent()->Parent();
        const Vec2 destination = isMe ? Vec2(layer->ToLocal(Object().Parent()->Position()))
                                      : Position::GetSeatPositionUI(Position::GetRelativeSeat(caught.seatId));
        const std::string effect = Hatch::GetEggDropEff(caught.item.itemId);
        for (int64_t i = 0; i < caught.item.itemCount; ++i) {
            const float side = Random::Range(-1.f, 1.f) > 0 ? -1.f : 1.f;
            Random::Range(-1.f, 1.f);  // drawn and not used, so that a seed plays as it always has
            const Vec2 offset{side * Random::Range(100, 300), 0};
            if (isMe) Audio::PlayEffect("activity_hatch_drop_egg");
            const ObjectRef egg = Asset::LoadPrefab(layer, kBundle, effect);
            if (!egg) continue;
            // A drop like any other: beneath the panels of the HUD, even as it flies into its button.
            PutInBattleLayer(*egg, "effects");
            egg->SetLocalScale(0);
            const ActionPtr out = A::Spawn(A::MoveTo(kOutSeconds, offset)->Ease(EaseType::CubicOut),
                                           A::Sequence(A::ScaleTo(0.4f, 1.1f, 1.1f, 1), A::ScaleTo(0.1f, 1, 1, 1)));
            const ActionPtr in = A::Spawn(A::MoveTo(kInSeconds, destination)->Ease(EaseType::CubicIn),
                                          A::ScaleTo(kInSeconds, 0, 0, 1)->Ease(EaseType::CubicIn));
            const int boxId = waiting.boxId;
            RunAction(egg, A::Sequence(A::DelayTime(kEggInterval * i), out, A::DelayTime(kShownSeconds), in,
                                       A::CallFunc(this, [this, isMe, boxId] { Land(isMe, boxId); }), A::RemoveSelf()));
        }
    }

    void Land(bool isMe, int boxId) {
        if (!isMe) return;
        if (++Hatch::eggDropCount <= kHintedDrops && !guide)
            guide = Asset::LoadPrefab(Object(), kBundle, "hatch_yindao_click");
        // Only the first egg to land still finds the box.
        GameEffectSettleBox::GetSettleBox(boxId, 0);
    }

    void OnBtnEgg() {
        if (guide) Destroy(std::exchange(guide, {}));
        Hatch::isShowWindow = true;
        NetSender::GetHatchTotalInfo();
        dotClient->SetActive(false);
    }
};

REEF_COMPONENT(GameEffectEggDrop);

}  // namespace reef
