// The battle's button of the ranking competition: the props that caught fish drop fly to it.

#include <charconv>
#include <map>

#include "activities/battle_events/competition/competition.h"
#include "battle/effects/game_effect.h"
#include "battle/engine/battle_world.h"
#include "config/fish.h"
#include "core/events/battle_events.h"
#include "core/events/boss_events.h"
#include "core/events/contest_events.h"
#include "core/events/listening_component.h"
#include "engine/anim/animator.h"
#include "engine/base/expose.h"
#include "engine/base/log.h"

namespace reef {

std::optional<int> CompetitionDropItem(std::string_view rewardName) {
    constexpr int kWireOffset = 10000;
    const size_t colon = rewardName.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view digits = rewardName.substr(colon + 1);
    int wire = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), wire);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return wire - kWireOffset;
}

namespace {

/// A boss's props wait for the end of its catch show, as its other drops do, so that they do not give the catch away.
bool HasCatchShow(int fishResId) {
    constexpr int kBoss = 5;
    const auto kind = Config::GetFish(fishResId);
    return kind && kind->fishType == kBoss;
}

}  // namespace

class competionBtn final : public ListeningComponent {
    using Self = competionBtn;

public:
    static void Describe(Members<Self>& m) { REEF_FIELDS(Self, cardAnimator, shakeAnimName); }

private:
    struct Drop {
        Vec2 from{0};
        int itemId = 0;
        int64_t count = 0;
    };

    void OnStart() override { cardAnimator = GetComponent<Animator>(); }

    void OnEnable() override {
        Hear(Events::SHOW_COMPETITION_DROP, &Self::showDrop);
        Hear(Events::COMPETITION_DROP_FLY_ON_POS, &Self::onFlyOnPos);
        Hear(Events::EVT_BOSS_END, &Self::OnBossEnd);
        // A new table, or the same one after a lost link: its fish are not these.
        Hear(Events::EVT_TABLE_INFO, &Self::Forget);
    }

    // Flights to a button that is gone would land nowhere.
    void OnDisable() override {
        ListeningComponent::OnDisable();
        Forget();
    }

    void Forget() {
        waiting.clear();
        for (const ObjectRef& flight : std::exchange(flights, {})) Destroy(flight);
    }

    void showDrop(const Args& args) {
        const int fishId = args.Int(0);
        const std::optional<int> itemId = CompetitionDropItem(args.String(2));
        if (!itemId) return Log::Warning("a competition drop of \"{}\" names no item", args.String(2));
        const Ref<BattleWorld> world = BattleWorld::Current();
        const int kind = world ? world->GetFishResID(fishId) : 0;
        Drop drop{kind != 0 ? world->GetFishPosUI(fishId) : Vec2(0), *itemId, args.Long(1)};
        if (kind != 0 && HasCatchShow(kind)) {
            waiting.insert_or_assign(fishId, drop);
        } else {
            Fly(drop);
        }
    }

    void OnBossEnd(const Args& args) {
        if (const auto held = waiting.extract(args.Int(0))) Fly(held.mapped());
    }

    void Fly(const Drop& drop) {
        if (!GameEffect::inst) return;
        std::erase_if(flights, [](const ObjectRef& flight) { return !flight; });
        constexpr Vec2 kLeftOfTheButton{-10, 0};
        const Vec2 target = Vec2(Object().Parent()->LocalPosition()) + kLeftOfTheButton;
        if (const ObjectRef flight = GameEffect::inst->CompetitionFly(drop.from, target, drop.itemId, drop.count))
            flights.push_back(flight);
    }

    void onFlyOnPos() {
        if (cardAnimator) cardAnimator->Play(shakeAnimName);
    }

    Ref<Animator> cardAnimator;
    std::string shakeAnimName = "competition_btn";
    std::map<int, Drop> waiting;  // by fish id
    std::vector<ObjectRef> flights;
};

REEF_COMPONENT(competionBtn);

}  // namespace reef
