// The phantom chief: one chest of five is opened and sets the stake, the others show what they might have held, and
// the wheel then multiplies the stake. The server decides the chest and the sector; the window turns to them.

#include "activities/chance/mini_game/phantom_chief.h"

#include <array>

#include "activities/chance/mini_game.h"
#include "activities/chance/mini_game/number_roll.h"
#include "battle/effects/game_effect.h"
#include "config/item_id.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/requests/table.h"
#include "player/wallet.h"
#include "ui/notices/message_tip.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_mini_game";
// Chests and window each have an animator with this parameter, but the values differ in meaning:
// on a chest 2 is the opened one and 1 another's reveal, on the window 1 brings the wheel and 2
// the reveal.
constexpr std::string_view kAniType = "aniType";
// Shared by ShowSpin and ShowGoldRain, so that the score keeps the same least width when the roll
// takes over the text.
constexpr int kScoreLength = 5;
/// How long a chest press or a start waits for the server before the window lets it be tried again or left.
constexpr float kAnswerSeconds = 10;

}  // namespace

float PhantomChiefSpinAngle(int index) {
    constexpr std::array<float, 6> kAngles{300, 120, 240, 60, 180, 360};
    return index >= 0 && index < static_cast<int>(kAngles.size()) ? kAngles.at(static_cast<size_t>(index)) : 0;
}

/// One of the chests.
class PhantomChiefBox final : public Component {
public:
    static void Describe(Members<PhantomChiefBox>& m) {
        REEF_FIELDS(PhantomChiefBox, ani, idx, textScore);
        m.Method("OnBtnBox", &PhantomChiefBox::OnBtnBox);
        m.Method("ShowOpenChest", &PhantomChiefBox::ShowOpenChest);
        m.Method("BoxOpenOther", &PhantomChiefBox::BoxOpenOther);
    }

    // Defined after PhantomChief, because it calls the window and needs its full type.
    void OnBtnBox();

    void ShowOpenChest(int64_t win) {
        textScore->SetText("+" + Utils::GetGainNumberString(win));
        ani->SetInteger(kAniType, 2);
    }

    void BoxOpenOther(int64_t value) {
        textScore->SetText("+" + Utils::GetGainNumberString(value));
        Audio::PlayEffect("phantom_chief_reward");
        textScore->Object().SetActive(true);
        ani->SetInteger(kAniType, 1);
    }

    Ref<Animator> ani;
    // Sent to the server as it stands. The window never reads it: it finds a chest by its place in
    // `boxes`.
    std::string idx;
    Ref<Text> textScore;
};

/// The coins that rain on the wheel's score.
class PhantomChiefGoldRain final : public Component {
public:
    static void Describe(Members<PhantomChiefGoldRain>& m) { REEF_FIELDS(PhantomChiefGoldRain, coin, tPrarent); }

    ObjectRef coin, tPrarent;
    // Public because the window's AfterSpin adds it to the wait before the big win.
    static constexpr float kLifetime = 3.5f;

private:
    static constexpr int kCoins = 40;

    void OnStart() override {
        if (!coin) coin = Object().Find("coin");
        if (!coin) return;
        // The original is the first of the 40 coins, so 39 are cloned. The clones are made before
        // the first launch, because Launch hides and moves its piece and a later copy would be
        // taken from that state.
        std::vector<ObjectRef> coins{coin};
        for (int i = 1; i < kCoins; ++i) {
            const ObjectRef copy = Clone(*coin, Object());
            copy->SetAsFirstSibling();
            coins.push_back(copy);
        }
        for (size_t i = 0; i < coins.size(); ++i) Launch(coins[i], static_cast<int>(i));
        Destroy(Object(), kLifetime);
    }

    void Launch(ObjectRef piece, int i) {
        constexpr Vec2 kStart{35, 0};
        constexpr float kStagger = 0.1f, kLeg = 0.3f, kFade = 0.2f;
        const auto r = [] { return Random::Range(0.f, 1.f); };
        const auto jitter = [](float most) { return Random::Range(-most, most); };
        const float u = r(), v = r();
        // One sign for the whole flight, so that the main path drifts to one side only, by at most
        // 40 + 30 + 50 + 20 + 10 = 150.
        const float d = Random::Range(-1.f, 1.f) < 0 ? -1.f : 1.f;
        Vec2 p1{kStart.x + 40 * d * r(), kStart.y + 50};
        Vec2 p2 = p1 + Vec2(30 * d * r(), 10);
        Vec2 p3 = p2 + Vec2(50 * d * r(), -120);
        Vec2 p4 = p3 + Vec2(20 * d * r(), -(120 + 25 * v));
        Vec2 p5 = p4 + Vec2(10 * d * r(), -5 - 20 * u);
        // The jitter is added after all five points are set, so that shifting one point does not
        // carry over to the next. Before it, the height goes from 0 to 50, 60 and -60, then to
        // between -180 and -205.
        p1.y += jitter(40);
        for (Vec2* p : {&p2, &p3}) *p += Vec2(jitter(10), jitter(10));
        p4 += Vec2(jitter(20), jitter(40));
        p5 += Vec2(jitter(10), jitter(20));
        // Hidden until the sequence shows it after its stagger: coin 10 appears after one second
        // and then flies for 5 * 0.3 + 0.2 = 1.7 seconds.
        piece->SetActive(false);
        piece->SetLocalPosition(kStart);
        RunAction(piece,
                  GAction::Sequence({GAction::DelayTime(kStagger * static_cast<float>(i)), GAction::Show(),
                                     GAction::MoveTo(kLeg, p1), GAction::MoveTo(kLeg, p2), GAction::MoveTo(kLeg, p3),
                                     GAction::MoveTo(kLeg, p4), GAction::MoveTo(kLeg, p5), GAction::FadeTo(kFade, 0),
                                     GAction::RemoveSelf()}));
    }
};

/// The window of card 8201.
class PhantomChief final : public WindowBase {
public:
    static void Describe(Members<PhantomChief>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(PhantomChief, selectIdx, win, totalWin, curScore, rewardList, boxes, textScore, part1, part2, spin,
                    btnStart, ani);
        m.Method("OnBtnStart", &PhantomChief::OnBtnStart);
        m.Method("ShowGoldRain", &PhantomChief::ShowGoldRain);
    }

    /// One chest is opened in a game: true for the first press, and again once the server has refused it or kept
    /// silent.
    bool TakeChestPress() {
        if (std::exchange(chestAsked, true)) return false;
        // The wait starts here, so a caller that gets true must go on to send the request.
        AwaitAnswer();
        return true;
    }

private:
    // The close button shows only once a press has been refused or left unanswered.
    void OnWake() override {
        WindowBase::OnWake();
        btnClose = Object().FindDeep("btnClose");
        if (btnClose) btnClose->SetActive(false);
    }

    void OnStart() override { Audio::PlayEffect("phantom_chief_on"); }

    void OnEnable() override {
        Hear(Events::MINI_GAME_DRAW, &PhantomChief::OnDraw);
        Hear(Events::MINI_SPIN_OVER, &PhantomChief::OnSpinOver);
        // Nothing in the refusal is read to tell which press it concerns; LetTryAgain works that
        // out from the flags.
        Hear(Events::MINI_GAME_REFUSED, [this] { LetTryAgain("string_phantom_refused"); });
    }

    bool Waiting() const { return (chestAsked && !drawn) || (spinAsked && !spun); }

    void AwaitAnswer() { CallAfter(kAnswerSeconds, &PhantomChief::OnNoAnswer); }

    void OnNoAnswer() { LetTryAgain("string_phantom_no_answer"); }

    void Answered() {
        // A timer left running could break off the next wait: a chest pressed at 0 seconds and
        // answered at 3 brings the wheel at 9, and a start at 9.5 would be called unanswered at
        // 10.
        CancelCall(&PhantomChief::OnNoAnswer);
        // An answer may still come after LetTryAgain has shown the button, and the game then goes
        // on without it.
        if (btnClose) btnClose->SetActive(false);
    }

    /// The press that is waiting can be made again, and the window can be closed.
    void LetTryAgain(std::string_view why) {
        if (!Waiting()) return;
        CancelCall(&PhantomChief::OnNoAnswer);
        MessageTip::Inst()->Show(Config::Str(why), 2);
        if (btnClose) btnClose->SetActive(true);
        // While the chest is undrawn, the wait is taken to be the chest's. For the chest the flag
        // alone blocks presses; the start has its button switched off as well, so both are undone.
        if (!drawn) {
            chestAsked = false;
        } else if (!spun) {
            spinAsked = false;
            btnStart->SetInteractable(true);
        }
    }

    void OnDisable() override {
        WindowBase::OnDisable();
        Audio::StopEffect("phantom_chief_effect");
    }

    void OnDraw(const Args& args) {
        constexpr float kOthersAfter = 2, kSpinAfter = 4;
        const int endFlag = args.Int(0), kind = args.Int(5);
        selectIdx = args.Int(2);
        win = args.Long(3);
        totalWin = args.Long(4);
        // The opened chest's value leaves the list, so that the others share the rest: kind 80
        // leaves 30, 40, 100 and 150. The kind is matched before any multiplier.
        if (const auto found = std::ranges::find(rewardList, kind); found != rewardList.end()) rewardList.erase(found);
        curScore = totalWin - win;
        // Neither of these two returns marks the chest as drawn, so the press goes on waiting and
        // OnNoAnswer can still free it.
        if (endFlag != 1 && win != 0) return;
        if (selectIdx < 0 || selectIdx >= static_cast<int>(boxes.size())) return;
        drawn = true;
        Answered();
        boxes.at(static_cast<size_t>(selectIdx))->ShowOpenChest(win);
        // The delays add up: the other chests open 2 seconds after the draw, and the wheel comes 4
        // seconds after that, at 6.
        RunAction(Object(), GAction::Sequence(
                                GAction::DelayTime(kOthersAfter), GAction::CallFunc(this, &PhantomChief::ShowOtherBox),
                                GAction::DelayTime(kSpinAfter), GAction::CallFunc(this, &PhantomChief::ShowSpin)));
    }

    // Deals the values left by OnDraw at random, taking each out of the list once it is shown.
    // Chests that find the list empty stay as they are.
    void ShowOtherBox() {
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (i == selectIdx || rewardList.empty()) continue;
            const size_t j = rewardList.size() > 1
                                 ? static_cast<size_t>(Random::Range(0, static_cast<int>(rewardList.size()) - 1))
                                 : 0;
            // The list holds plain values, so the multiplier is applied here: 40 with a multiplier
            // of 10 shows as 400.
            boxes.at(static_cast<size_t>(i))->BoxOpenOther(static_cast<int64_t>(rewardList.at(j)) * MiniGame::multi);
            rewardList.erase(rewardList.begin() + static_cast<std::ptrdiff_t>(j));
        }
    }

    void ShowSpin() {
        textScore->SetText(Utils::MoneyFormat(win, kScoreLength));
        ani->SetInteger(kAniType, 1);
    }

    void OnBtnStart() {
        // The flag stops a second press from sending a second request; LetTryAgain clears it if
        // the first one fails.
        if (std::exchange(spinAsked, true)) return;
        AwaitAnswer();
        NetSender::PhantomChief();
        btnStart->SetInteractable(false);
    }

    void OnSpinOver(const Args& args) {
        constexpr float kCreditHold = 20, kSpeedUp = 1, kRun = 3.5f, kSlowDown = 10;
        constexpr float kTurn = 720, kRunTurns = 2880;
        spun = true;
        Answered();
        win = args.Long(1);
        totalWin = args.Long(2);
        // The id is kept for BigWin, which comes 13.6 seconds later and so within the 20 given
        // here.
        evtId = HandlerPlayerProperty::Inst().RegisterPropertyEvent(kCreditHold, totalWin, ItemId::kGold);
        Audio::PlayEffect("phantom_chief_spin");
        const float angle = PhantomChiefSpinAngle(args.Int(0));
        const ObjectRef wheel = spin->Object();
        // The two eased parts and the 2880 are whole turns, 12 in all, so only the angle decides
        // where the wheel rests. Index 1 gives 720 + 3000 + 720 = 4440 degrees, which is 12 turns
        // and 120.
        RunAction(wheel, GAction::Sequence(GAction::RotateBy(kSpeedUp, -kTurn)->Ease(EaseType::CubicIn),
                                           GAction::RotateBy(kRun, -(angle + kRunTurns)),
                                           GAction::RotateBy(kSlowDown, -kTurn)->Ease(EaseType::QuintOut)));
        AfterSpin();
    }

    /// The window turns to its reveal while the wheel slows, and the big win follows once the reveal's score has rolled
    /// up to the total and its coins, which it starts a tenth of a second in, have fallen.
    void AfterSpin() {
        constexpr float kToPartTwo = 10, kRainStarts = 0.1f;
        // Counted from the reveal, not from the spin: 0.1 + 3.5 = 3.6 seconds, which puts BigWin
        // 13.6 seconds after the server's answer.
        constexpr float kToBigWin = kRainStarts + PhantomChiefGoldRain::kLifetime;
        RunAction(Object(),
                  GAction::Sequence(GAction::DelayTime(kToPartTwo),
                                    GAction::CallFunc(this, [this] { ani->SetInteger(kAniType, 2); }),
                                    GAction::DelayTime(kToBigWin), GAction::CallFunc(this, &PhantomChief::BigWin)));
    }

    void ShowGoldRain() {
        constexpr float kRollDelay = 1, kRollEvery = 1.f / 30;
        constexpr int kRollSteps = 40;
        Audio::PlayEffect("phantom_chief_gold_fly");
        // Starts from the total without this win. With a win of 900 in a total of 1000 the first
        // value is 100 + 22 = 122, and the fortieth, 1 + 39 / 30 = 2.3 seconds in, is 1000.
        MiniGameRoll::Play(*this, textScore, kRollDelay, totalWin - win, totalWin, kRollSteps, kRollEvery,
                           kScoreLength);
        if (const auto rain = Asset::LoadPrefab<PhantomChiefGoldRain>(part2, kBundle, "mermaid_gold_fly"))
            rain->tPrarent = part2;
    }

    /// The window goes while the wheel slows for the last time.
    void BigWin() {
        // The wheel needs 14.5 seconds and this comes at 13.6, but by then the quintic ease has
        // less than a hundredth of a degree left to turn. Without an effect object the window
        // still closes.
        if (GameEffect::inst) GameEffect::inst->BigWin(totalWin, evtId, 0);
        Object().SetActive(false);
        Destroy(Object());
    }

    int selectIdx = 0;
    int64_t win = 0, totalWin = 0, curScore = 0;
    int evtId = 0;
    // Used up during a game: OnDraw removes the opened chest's value and ShowOtherBox the ones it
    // shows.
    std::vector<int> rewardList{30, 40, 80, 100, 150};
    std::vector<Ref<PhantomChiefBox>> boxes;
    Ref<Text> textScore;
    ObjectRef part1, part2;
    Ref<Image> spin;
    Ref<Button> btnStart;
    Ref<Animator> ani;
    ObjectRef btnClose;
    // Set by a press and cleared by LetTryAgain, whereas `drawn` and `spun` are never set back. A
    // press is waiting while its flag here is set and its partner there is not.
    bool chestAsked = false, spinAsked = false;
    bool drawn = false, spun = false;  ///< the server has answered the chest, the spin
};

void PhantomChiefBox::OnBtnBox() {
    const Ref<PhantomChief> window = Object().GetComponentInParent<PhantomChief>();
    // The window is asked before anything is sent, so a press on a second chest sends no request
    // while the first is waiting or answered.
    if (!window || !window->TakeChestPress()) return;
    NetSender::OpenChest(idx);
}

REEF_COMPONENT(PhantomChiefBox);
REEF_COMPONENT(PhantomChiefGoldRain);
REEF_COMPONENT(PhantomChief);

}  // namespace reef
