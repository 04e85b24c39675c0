/*
 * Plays the palm boss's final attack as a chain of timed steps and counts the gain up beside it.
 * Init() takes over the boss and moves it to the middle, where PlayFirstPalms() swaps it for the
 * hand model. ChargePalm() and PlayPalm() then call each other until `round` is reached, and
 * FireAfter() reports the fish and schedules the end. The count runs on its own: Update() rolls
 * one share of the gain per step, and each finished step starts the next. The payout hangs on
 * EndEffect(), not on the count.
 */
#include "battle/hud/weapons/palm_strike.h"

#include <algorithm>
#include <array>

#include "battle/effects/coins/fake_coin.h"
#include "battle/effects/numbers/rolling_numbers.h"
#include "battle/effects/numbers/show_effect_number.h"
#include "battle/engine/battle_world.h"
#include "battle/engine/fish/fish_view.h"
#include "battle/engine/position.h"
#include "battle/protocol/catch_records.h"
#include "battle/protocol/game.h"
#include "config/battle_ids.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "core/events/skill_events.h"
#include "core/utils/scene_helpers.h"
#include "engine/anim/animator.h"
#include "engine/widgets/text.h"
#include "net/requests/skills.h"

namespace reef {
namespace {

constexpr float kBossScale = 140;  // from view units to UI units, and a little more
constexpr float kChargeSeconds = 1.1f;
constexpr float kRadius = 10, kStep = 1;
/// UI units a second, at which the fifth palm's kills spread from the middle.
constexpr float kShockSpeed = 284;
// Together they put the payout 11 seconds after the report of the fish.
constexpr float kEndDelay = 2, kEndSeconds = 9;

/// By step; the last one always takes `kRollingTimer`, so the earlier ones jump at their ends.
constexpr std::array kTextRollingTime{0.6f, 0.6f, 1.56f, 1.36f, 1.5f};
constexpr float kRollingTimer = 3;
constexpr float kPanelDistanceFromSeat = 180;
constexpr float kPanelHomeZ = -300;

// Jumps to the larger size at once and then eases back: 2 times 0.5 is 1, and 1.5 times 0.66 is
// 0.99.
ActionPtr Pulse(float swell, float shrink, float seconds) {
    return GAction::Sequence(GAction::ScaleBy(0, swell, swell, swell),
                             GAction::ScaleBy(seconds, shrink, shrink, shrink));
}

/// Names the parts of a palm's title for the hot-update module.
struct RuLaiShenZhangTip final : Component {
    ObjectRef particleObj1, particleObj2, titlePic;

    static void Describe(Members<RuLaiShenZhangTip>& m) {
        REEF_FIELDS(RuLaiShenZhangTip, particleObj1, particleObj2, titlePic);
    }
};
REEF_COMPONENT(RuLaiShenZhangTip);

}  // namespace

void GameEffectRuLaiShenZhang::Describe(Members<GameEffectRuLaiShenZhang>& m) {
    m.Base<SpecialWeapon>();
    REEF_FIELDS(GameEffectRuLaiShenZhang, fishId, fishResId, round, gainText, isRolling, rollingStep);
    m.Method("StartNumberRolling", &GameEffectRuLaiShenZhang::StartNumberRolling);
}

int64_t GameEffectRuLaiShenZhang::GainAfterStep(int64_t total, int rounds, int step) {
    // The division drops the remainder, so the last step returns the total itself. 1000 over 3
    // rounds gives 333, 666 and 1000; step 0 gives 0.
    return step >= rounds ? total : total / rounds * step;
}

void GameEffectRuLaiShenZhang::Init(int seat, int bossFishId, int rounds, int64_t total, int creditId) {
    TakeSeat(seat);
    fishId = bossFishId;
    // At least 1, since GainAfterStep() divides by it.
    round = std::clamp(rounds, 1, kMostRounds);
    gain = total;
    // The gain arrives with a credit that exists already; this effect only pays it out in
    // EndEffect().
    evtId = creditId;
    const Ref<FishView> view = TakeOverBoss(fishId);
    const Ref<FishView1409> palm = view ? view->GetComponent<FishView1409>() : nullptr;
    if (!palm) return End();  // the credit shows when it lapses

    fishResId = palm->fishResId;
    // Argument 0 of this event is the table of kills, hence the extra index.
    HearForSeat(Events::RULAISHENZHANG_FIRE, {this, &GameEffectRuLaiShenZhang::OnEventRuLaiShenZhangFire}, 1);
    InitEffect(palm);
    InitTitlePanel();
    Audio::PlayEffect("boss_1409_attack_normal");
}

void GameEffectRuLaiShenZhang::InitEffect(Ref<FishView1409> fishView) {
    fishObj = fishView->Object();
    fishView->animatorBone->SetEnabled(true);
    const auto unfold = [fishView] {
        fishView->saoguang->SetActive(true);
        fishView->animatorBone->CrossFade("fankai", 0.3f);
        fishView->animatorBone->Play("1409_suofang", 1);
    };
    // The first palms follow after 0.1 + 2 + 2.8 = 4.9 seconds.
    RunAction(fishObj, GAction::Sequence(GAction::ScaleTo(0.1f, kBossScale),
                                         GAction::MoveTo(2, Vec2(0))->Ease(EaseType::CubicOut),
                                         GAction::CallFunc(unfold), GAction::DelayTime(2.8f),
                                         GAction::CallFunc(this, &GameEffectRuLaiShenZhang::PlayFirstPalms)));
}

void GameEffectRuLaiShenZhang::InitTitlePanel() {
    titlePanel = Load(fmt::format("panel_{}", fishResId), Position::GetBossScorePanelPositionUI());
    // The attack goes on without its panel; later uses of the text and the mask check for null.
    if (!titlePanel) return;
    Utils::SetLayer(titlePanel, "UI");
    titlePanel->SetAsFirstSibling();
    RunAction(titlePanel,
              GAction::Sequence(GAction::CanvasGroupAlphaFadeTo(0, 0), GAction::CanvasGroupAlphaFadeTo(1, 1)));
    gainText = titlePanel->FindDeep("gain")->GetComponent<Text>();
    // No number until the first palms land and the count begins, rather than a 0 while the boss comes.
    if (gainText) gainText->Object().SetActive(false);
    showEffectNumber = titlePanel->GetComponentInChildren<ShowEffectNumber>(true);
    gainTextMask = titlePanel->Find("mask");
    if (gainTextMask) gainTextMask->SetActive(false);
}

void GameEffectRuLaiShenZhang::PlayFirstPalms() {
    constexpr float kFirstLands = 0.3f, kCountStarts = 0.7f, kSecondLands = 1.4f;
    // With two rounds the opening pair is the whole attack, so the fish are reported as the second
    // palm lands and no charge follows.
    const bool areLast = round == 2;
    Load("rlsz_new_12");
    handPrefab = Load("rlsz_new_moxingdh");
    effectAnimator = handPrefab->GetComponent<Animator>();
    effectAnimator->Play(areLast ? "12buxiaoshi" : "12xiaoshi");
    // The hand model stands in the middle by now and takes the boss's place.
    Destroy(fishObj);
    CallAfter(kFirstLands, [=, this] { ScatterCoins(areLast ? 8 : 5, 2.5f); });
    CallAfter(kCountStarts, [this] {
        // Starts only the first step; NumberTextRollingEnd() starts the others.
        StartNumberRolling();
        if (gainTextMask) gainTextMask->SetActive(true);
    });
    if (areLast) return FireAfter(kSecondLands);
    CallAfter(kSecondLands, [this] { ScatterCoins(8, 2.5f); });
    // The charge begins at 2.36 seconds and the third palm lands 1.1 later, at 3.46.
    ChargePalm(3, 2.36f);
}

void GameEffectRuLaiShenZhang::ChargePalm(int number, float delay) {
    CallAfter(delay, [this] {
        effectAnimator->Play("rlsz_xuli");
        Load("rlsz_new_xuli");
        Audio::PlayEffect("boss_1409_attack_sp");
    });
    // Capturing by value matters here, as the parameters are gone when the timer runs.
    CallAfter(delay + kChargeSeconds, [=, this] { PlayPalm(number); });
}

void GameEffectRuLaiShenZhang::PlayPalm(int number) {
    Load(number == 3 ? "rlsz_new_3hit" : "rlsz_new_45hit");
    if (number > 3) Load(number == 4 ? "rlsz_new_4xiaoshouzhang" : "rlsz_new_10xiaoshouzhang");
    // Moves the hand behind the effects just loaded in sibling order, so that it comes last again.
    handPrefab->SetAsLastSibling();
    const bool isLast = number >= round;
    effectAnimator->Play(isLast ? "345xiaoshi" : "345buxiaoshi");
    if (isLast) return FireAfter(0.1f);
    ScatterCoins(10, 2);
    // The fourth palm follows the third by 0.76 + 1.1 = 1.86 seconds, the fifth follows the fourth
    // by 2.
    ChargePalm(number + 1, number == 3 ? 0.76f : 0.9f);
}

void GameEffectRuLaiShenZhang::ScatterCoins(float radius, float interval) const {
    GameEffectFakeCoin::PlayFishPos(seatId, radius, interval, false, true);
}

void GameEffectRuLaiShenZhang::FireAfter(float seconds) {
    CallAfter(seconds, [this] {
        // Each client plays the show, but only the one that plays the seat reports the fish.
        if (IsPlayedHere()) NetSender::RuLaiShenZhangFire(FishAround(Vec2(0), kRadius, kStep), seatId);
    });
    // The end is scheduled whether or not an answer with kills arrives.
    CallAfter(seconds + kEndDelay, &GameEffectRuLaiShenZhang::EndEffect);
}

void GameEffectRuLaiShenZhang::OnEventRuLaiShenZhangFire(const Args& args) {
    const Ref<BattleWorld> world = BattleWorld::Current();
    if (!world) return;
    const int weaponId = args.Int(3);
    for (const auto& [key, value] : args[0].Entries()) {
        // Holds its own copies of the fish and its coins, since it may run long after this event
        // has been handled.
        const auto kill = [=, this, victim = key.Int(), coins = value.Long()] {
            EventCenter::Trigger(Events::INNER_SKILL_EXPLODE_FISH,
                                 {DieReason::BOSS_CATCH, seatId, 0, victim, coins, 1.6f, weaponId, false, fishId});
            world->FishDie(victim, DieReason::BOSS_CATCH, seatId);
        };
        if (round == kMostRounds) {
            // With the full number of palms the kills spread like a wave: a fish 568 UI units from
            // the middle dies after 2 seconds. The distance is taken now, not at the moment of
            // death.
            CallAfter(glm::length(world->GetFishPosUI(key.Int())) / kShockSpeed, kill);
        } else {
            kill();
        }
    }
}

void GameEffectRuLaiShenZhang::EndEffect() {
    if (gainText) gainText->Object().SetActive(true);
    CallAfter(kEndSeconds, [this] {
        PayGain();
        // Only the owner announces the end, while the boss flag below is cleared on each client
        // that shows the effect.
        if (IsOwn()) AnnounceBossEnd(fishId, fishResId);
        Game::isBossEvent = false;
        End();
    });
}

void GameEffectRuLaiShenZhang::StartNumberRolling() {
    // Also reachable by name through Describe(), so a call after the last step must not push
    // rollingStep past `round`.
    if (rollingStep >= round) return;
    if (gainText) gainText->Object().SetActive(true);
    isRolling = true;
    ++rollingStep;
}

void GameEffectRuLaiShenZhang::Update() {
    if (!isRolling || !gainText) return;
    // The step counts from the sum of the steps before it; step 2 of 5 with a gain of 5000 runs
    // from 1000 to 2000.
    const int64_t from = GainAfterStep(gain, round, rollingStep - 1), to = GainAfterStep(gain, round, rollingStep);
    if (timer < (rollingStep == round ? kRollingTimer : kTextRollingTime.at(rollingStep))) {
        timer += Time::Delta();
        // The share is measured against 3 seconds on every step. The first of several lasts 0.6,
        // so it gets to about 0.2 before ShowNumber(to) jumps to its end.
        return ShowNumber(CountedValue(from, to, timer / kRollingTimer, TailUnit(gain)));
    }
    ShowNumber(to);
    // Both are reset before NumberTextRollingEnd(), which may start the next step; resetting
    // afterwards would stop that step at once.
    isRolling = false;
    timer = 0;
    NumberTextRollingEnd();
}

void GameEffectRuLaiShenZhang::ShowNumber(int64_t value) { ShowGain(gainText, showEffectNumber, value, value); }

void GameEffectRuLaiShenZhang::NumberTextRollingEnd() {
    if (rollingStep < round) {
        // The swelling marks each step's end while the next one is already counting.
        RunAction(gainText->Object(), Pulse(1.5f, 0.66f, 0.5f));
        return StartNumberRolling();
    }
    // The panel sets off 4 seconds after the count ends: 1.5 of shrinking, 1.5 of rest and 1 more
    // in PanelRecovery().
    RunAction(gainText->Object(), GAction::Sequence(Pulse(2, 0.5f, 1.5f), GAction::DelayTime(1.5f),
                                                    GAction::CallFunc(this, &GameEffectRuLaiShenZhang::PanelRecovery)));
}

void GameEffectRuLaiShenZhang::PanelRecovery() {
    // The offset changes sign for the far side, so that the panel stands on the inner side of the
    // seat.
    const Vec2 home = Position::GetSeatPositionUI(relativeSeat) +
                      Vec2(0, IsFarSide() ? -kPanelDistanceFromSeat : kPanelDistanceFromSeat);
    // Nearer than the seat's own plates and turntables, which may show there at the same time.
    RunAction(titlePanel, GAction::Sequence(GAction::DelayTime(1),
                                            GAction::MoveTo(2, Vec3(home, kPanelHomeZ))->Ease(EaseType::CubicOut)));
}

REEF_COMPONENT(GameEffectRuLaiShenZhang);

}  // namespace reef
