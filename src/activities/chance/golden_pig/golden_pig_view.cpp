// The golden pig at the table: its arrival, its rules, the turntable of its kill and the own seat's big win.

#include "activities/chance/golden_pig.h"
#include "activities/chance/golden_pig/golden_pig_reward.h"
#include "battle/effects/numbers/show_effect_number.h"
#include "battle/effects/settle_box.h"
#include "battle/effects/shows/centre_stage.h"
#include "battle/engine/battle_world.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/contest_events.h"
#include "core/events/listening_component.h"
#include "core/utils/gain_numbers.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/text/strings.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

using A = GAction;

constexpr std::string_view kBundle = "ui_golden_pig";

/// The pool of the room's type: 28002, 28003 and 28005 have one each.
std::optional<size_t> PoolOfRoomType(std::string_view roomType) {
    // The numbers returned are places in GoldenPig::coLotteryPool. Any other room type has no
    // place of its own, and the caller decides what to show.
    if (roomType == "28002") return 0;
    if (roomType == "28003") return 1;
    if (roomType == "28005") return 2;
    return std::nullopt;
}

}  // namespace

/// Runs the golden pig's shows on the battle's view.
class GoldenPigView final : public ListeningComponent {
    using Self = GoldenPigView;

public:
    static void Describe(Members<Self>& m) {
        REEF_FIELDS(Self, fishPos, seatId);
        m.Method("ShowPanel", &Self::ShowPanel);
        m.Method("ShowLucky", &Self::ShowLucky);
    }

private:
    // The pace is in interface units per second, so a flight takes longer the farther the cannon
    // is: 1136 units take 2 s.
    static constexpr float kFlightPace = 568, kAboveCannon = 200;

    void OnEnable() override {
        // The order of a kill matters: the death event stores where the pig was, and the slot
        // event opens the turntable there.
        Hear(Events::EVT_GOLDEN_PIG_READY, &Self::ShowComing);
        Hear(Events::EVT_GOLDEN_PIG_INTRO, [this] { Asset::LoadPrefab(Object(), kBundle, "pig_intro"); });
        Hear(Events::EVT_GOLDEN_PIG_DIE, &Self::OnPigDie);
        Hear(Events::EVT_GOLDEN_PIG_SLOT, &Self::OnPigSlot);
        Hear(Events::EVT_GOLDEN_PIG_SLOT_END, &Self::OnSlotEnd);
    }

    void OnStart() override { CallAfter(2, &Self::ShowPanel); }

    void OnDisable() override {
        // This override hides the base's OnDisable, so the call has to stay for the base to do its
        // own part.
        ListeningComponent::OnDisable();
        // Back to -1, so that a view that starts later shows nothing until a new state is set.
        GoldenPig::goldPigState = -1;
        GoldenPig::inGoldenPig = false;
    }

    // Runs 2 s after the start and reads the state at that time. 1 shows the arrival, 0 sends the
    // banner away, and -1 does neither.
    void ShowPanel() {
        if (GoldenPig::goldPigState == 1) return ShowComing();
        if (GoldenPig::goldPigState == 0) EventCenter::Trigger(Events::EVT_GOLDEN_PIG_HIDE_TITLE);
    }

    void ShowComing() { Asset::LoadPrefab(Object(), kBundle, "pig_coming"); }

    // Without a current world the earlier position stays, which is the origin if there has been no
    // kill yet.
    void OnPigDie(const Args& args) {
        if (const Ref<BattleWorld> world = BattleWorld::Current()) fishPos = world->GetFishPosUI(args.Int(0));
    }

    void OnPigSlot(const Args& args) {
        // Kept for OnSlotEnd, whose event names no seat. It is stored even when the turntable
        // can't be loaded.
        seatId = args.Int(0);
        const auto turntable = Asset::LoadPrefab<GoldenPigReward>(Object(), kBundle, "golden_pig_reward");
        if (!turntable) return;
        SceneObject& wheel = turntable->Object();
        wheel.SetLocalPosition(fishPos);
        // Starts from nothing in width and height, so the scaling below makes it grow out of the
        // pig's place.
        wheel.SetLocalScale({0, 0, 1});
        // Comes before the action that calls Init, because Init checks the seat for its sound.
        turntable->SetSeatId(seatId);
        // Put at the end of both sequences, so the wheel starts to spin once it has reached its
        // place.
        const ActionPtr init = A::CallFunc(turntable.Get(), [turntable] { turntable->Init(); });
        // The own turntable grows to full size on its way to the middle in 0.66 s, rests for 2 s
        // and spins after 2.66 s.
        if (seatId == Game::seatId) {
            CentreStage::Keep(wheel);
            constexpr float kGrow = 0.66f, kRest = 2;
            const Vec2 middle{0, 50};
            RunAction(wheel,
                      A::Sequence(A::Spawn(A::ScaleTo(kGrow, 1), A::MoveTo(kGrow, middle)), A::DelayTime(kRest), init));
            return;
        }
        const int screenSeat = Position::GetRelativeSeat(seatId);
        Vec2 target = Position::GetBatteryPositionUI(screenSeat);
        // Screen seats up to 2 get the wheel 200 units above their cannon, the others 200 below
        // it.
        target.y += screenSeat <= 2 ? kAboveCannon : -kAboveCannon;
        const float seconds = glm::distance(fishPos, target) / kFlightPace;
        // Another seat's turntable stays small, at 0.4. It waits 1 s, grows for 0.2 s, flies, and
        // then rests as long again as the flight took. A flight of 1136 units thus puts the spin
        // at 1 + 0.2 + 2 + 2 = 5.2 s.
        RunAction(wheel, A::Sequence(A::DelayTime(1), A::ScaleTo(0.2f, 0.4f), A::MoveTo(seconds, target),
                                     A::DelayTime(seconds), init));
    }

    void OnSlotEnd() {
        // The same 5 s that the turntable lingers after its third pointer has stopped, so the big
        // win follows as the wheel goes. Other seats' kills get no such show.
        if (seatId == Game::seatId) CallAfter(5, &Self::ShowLucky);
    }

    void ShowLucky() {
        // The prefab is handed over as a function that loads it, not as a finished object, so
        // nothing is loaded by this line itself.
        CentreStage::Take({this, [this] { return Asset::LoadPrefab(Object(), kBundle, "pig_lucky"); }});
    }

    Vec2 fishPos{0};
    int seatId = 0;
};

/// The own seat's win, which settles the kill's coins and box as it goes.
class GoldenPigLucky final : public Component {
    using Self = GoldenPigLucky;

public:
    static void Describe(Members<Self>& m) { REEF_FIELDS(Self, textPool, showEffectNumber); }

private:
    static constexpr float kShownSeconds = 6;

    void OnStart() override {
        // Set before anything else, so the window closes after its 6 s even when the text or the
        // number effect is absent. Its end is also what settles the box.
        Destroy(Object(), kShownSeconds);
        const int64_t chip = GoldenPig::slotRewardChip;
        if (textPool) {
            textPool->SetText(Utils::GetGainNumberString(chip));
            Utils::SetCommonGainNumberFnt(textPool, chip);
        }
        if (showEffectNumber) showEffectNumber->SetEffect(chip);
        Audio::PlayEffect("bigwin");
    }

    // Settling hangs on the destruction, not on the timer, so it also happens when the window is
    // removed early. The two ids are read at this moment, so they must still be those of the kill
    // shown.
    void OnDestroy() override { GameEffectSettleBox::GetSettleBox(GoldenPig::goldPigBoxId, GoldenPig::goldPigEvtId); }

    Ref<Text> textPool;
    Ref<ShowEffectNumber> showEffectNumber;
};

/// "The golden pig is coming", with the pool of the room.
class GoldenPigComing final : public Component {
public:
    static void Describe(Members<GoldenPigComing>& m) {
        REEF_FIELDS(GoldenPigComing, textPool);
        m.Method("OnShown", &GoldenPigComing::OnShown);
    }

private:
    void OnStart() override {
        constexpr size_t kRoomTypeDigits = 5, kLastPool = 2;
        if (const Ref<Animator> animator = GetComponent<Animator>()) animator->Play("golden_pig_coming");
        Audio::PlayEffect("golden_pig_coming");
        const std::vector<std::string>& pools = GoldenPig::coLotteryPool;
        // The first five digits are the room's type: 280030012 gives "28003". A shorter id is
        // taken whole.
        const std::string roomType = std::to_string(Game::roomId).substr(0, kRoomTypeDigits);
        std::optional<size_t> pool = PoolOfRoomType(roomType);
        // A room type without its own pool shows the third one, provided that three pools are
        // known.
        if (!pool && pools.size() > kLastPool) pool = kLastPool;
        // By now the animation and the sound have started, so without a pool the arrival still
        // plays and just its text stays unset.
        if (!pool || *pool >= pools.size() || !textPool) return;
        textPool->SetText(Utils::GetGainNumberString(Strings::TryParseLong(pools[*pool]).value_or(0)));
    }

    /// The end of its sweep.
    void OnShown() { Destroy(Object()); }

    Ref<Text> textPool;
};

/// The rules, over the table until closed.
class GoldenPigIntro final : public Component {
public:
    static void Describe(Members<GoldenPigIntro>& m) { m.Method("OnBtnClose", &GoldenPigIntro::OnBtnClose); }

private:
    void OnBtnClose() { Destroy(Object()); }
};

REEF_COMPONENT(GoldenPigView);
REEF_COMPONENT(GoldenPigLucky);
REEF_COMPONENT(GoldenPigComing);
REEF_COMPONENT(GoldenPigIntro);

}  // namespace reef
