// The mermaid's coins: twelve coins face down, picked one after another. The server says what each holds: a mermaid
// or gold pays, a witch breaks one of the two hearts, and the server ends the game. The window holds the displayed
// wallet while it runs and pays the total through the big win.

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
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/requests/table.h"
#include "platform/share/rating.h"
#include "player/wallet.h"
#include "ui/notices/message_tip.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_mini_game";
constexpr int kCoinCount = 12;
// Compared with the sixth argument of MINI_GAME_DRAW, so the values 1, 2 and 3 must stay in step
// with what that event carries.
enum Kind { kMermaid = 1, kGold, kWitch };
constexpr int kMoneyLength = 7;

}  // namespace

/// A heart of the mermaid's two; a witch breaks it.
class MermaidHeartBreak final : public Component {
public:
    static void Describe(Members<MermaidHeartBreak>& m) {
        REEF_FIELDS(MermaidHeartBreak, ani);
        m.Method("Break", &MermaidHeartBreak::Break);
    }

    void Break() { ani->Play("mermaid_life"); }

private:
    Ref<Animator> ani;
};

/// The witch's ink, which flies from her coin to the heart that it breaks.
class MermaidInk final : public Component {
public:
    static void Describe(Members<MermaidInk>& m) {
        REEF_FIELDS(MermaidInk, ani);
        m.Method("Splash", &MermaidInk::Splash);
    }

    void Splash() { ani->Play("mermaid_coin_animate_witch_black"); }

private:
    Ref<Animator> ani;
};

// Declared ahead for MermaidCoin::OnBtnCoin, whose body stands below the window's class because it
// calls the window's methods.
class MermaidGame;

/// One of the twelve coins.
class MermaidCoin final : public Component {
public:
    static void Describe(Members<MermaidCoin>& m) {
        REEF_FIELDS(MermaidCoin, ani, idx, textReward, isBreak);
        m.Method("OnBtnCoin", &MermaidCoin::OnBtnCoin);
    }

    void OnBtnCoin();

    /// Plays one of its clips; the faces are in the clips.
    void Play(std::string_view clip) { ani->Play(clip); }

    void ShowWin(int64_t win) { textReward->SetText("+" + Utils::MoneyFormat(win, kMoneyLength)); }

    /// Tells the window of its witch, once.
    void BreakHeart() {
        // The flag is set before the event goes out, so a second call for the same coin sends no
        // second ink.
        if (std::exchange(isBreak, true)) return;
        EventCenter::Trigger(Events::MINI_BREAK_HEART, {idx});
    }

    Ref<Animator> ani;
    // Must equal the coin's place in the window's `coins`: the press sends it to the server, and
    // the window uses the position in the answer to find the coin again.
    int idx = 0;
    Ref<Text> textReward;
    bool isBreak = false;
};

/// Ten coins that tumble out of a picked coin and fly to the score.
class MiniGameGoldFly final : public Component {
public:
    static void Describe(Members<MiniGameGoldFly>& m) {
        REEF_FIELDS(MiniGameGoldFly, ptFrom, desPos, goldDelayTime, tPrarent);
    }

    Vec2 ptFrom{0}, desPos{0};
    float goldDelayTime = 1;
    ObjectRef tPrarent;

private:
    static constexpr int kCoins = 10;

    void OnStart() override {
        constexpr float kLifetime = 3.5f;
        const ObjectRef first = Object().Find("coin");
        if (!first) return;
        std::vector<ObjectRef> coins{first};
        // The copies are made before the first launch, because Launch hides and moves the coin
        // that they are cloned from.
        for (int i = 1; i < kCoins; ++i) {
            const ObjectRef copy = Clone(*first, Object());
            copy->SetAsFirstSibling();
            coins.push_back(copy);
        }
        for (size_t i = 0; i < coins.size(); ++i) Launch(coins[i], static_cast<int>(i));
        // The lifetime outlasts the slowest coin: the tenth starts at 0.75 + 9 * 0.04 = 1.11
        // seconds and needs 0.43 for the legs, 0.3 of rest and 0.4 to the score, about 2.24 in
        // all.
        Destroy(Object(), kLifetime);
    }

    void Launch(ObjectRef coin, int i) {
        constexpr float kFirstShow = 0.75f, kStagger = 0.04f, kRest = 0.3f, kToScore = 0.4f;
        constexpr std::array<float, 5> kLegs{2.f / 30, 1.f / 30, 3.f / 30, 2.f / 30, 5.f / 30};
        const auto jitter = [](float most) { return Random::Range(-most, most); };
        // One sign for the whole path, so a coin keeps drifting to the same side, apart from the
        // jitter.
        const float d = Random::Range(-1.f, 1.f) < 0 ? -1.f : 1.f;
        const auto r = [] { return Random::Range(0.f, 1.f); };
        // Each point builds on the one before. Measured from the start, the heights are -50, -90,
        // -120, -90 and -40: the coin drops and then bounces up.
        Vec2 p1{ptFrom.x + 10 * d * r(), ptFrom.y - 50};
        Vec2 p2 = p1 + Vec2(40 * d * r(), -40);
        Vec2 p3 = p2 + Vec2(30 * d * r(), -30);
        Vec2 p4 = p3 + Vec2(20 * d * r(), 30);
        Vec2 p5 = p4 + Vec2(10 * d * r(), 50);
        // The jitter comes after all five points are set, so that the shift of one point is not
        // carried into the next.
        p1.y += jitter(20);
        for (Vec2* p : {&p2, &p3, &p4}) *p += Vec2(jitter(10), jitter(20));
        p5 += Vec2(jitter(20), jitter(20));

        // Hidden until its own delay is over; the Show in the sequence brings it back, which makes
        // the ten coins appear one by one.
        coin->SetActive(false);
        coin->SetLocalPosition(ptFrom);
        RunAction(coin,
                  GAction::Sequence(
                      {GAction::DelayTime(kFirstShow + kStagger * static_cast<float>(i)), GAction::Show(),
                       GAction::MoveTo(kLegs[0], p1), GAction::MoveTo(kLegs[1], p2), GAction::MoveTo(kLegs[2], p3),
                       GAction::MoveTo(kLegs[3], p4), GAction::MoveTo(kLegs[4], p5)->Ease(EaseType::ExpoIn),
                       GAction::DelayTime(kRest), GAction::MoveTo(kToScore, desPos),
                       GAction::CallFunc(this, [] { Audio::PlayEffect("gold_fly"); }), GAction::RemoveSelf()}));
    }
};

/// The window of the mermaid's coins.
class MermaidGame final : public WindowBase {
public:
    static void Describe(Members<MermaidGame>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(MermaidGame, coins, textScore, heart1, heart2, guide, mask, coinNum, curScore, loc, isEnd, heartNum,
                    isHeartBreakEnd);
        m.Method("CloseWindow", &MermaidGame::CloseWindow);
        m.Method("ShowGuide", &MermaidGame::ShowGuide);
    }

    bool IsOpened(int position) const { return std::ranges::count(coinFliped, position) > 0; }

    /// A press has gone to the server; without an answer in time the window gives up.
    void AwaitAnswer() {
        // A further press while one is waiting does not extend the time: the ten seconds run from
        // the first press that started the call.
        if (!IsCallPending(&MermaidGame::OnNoAnswer)) CallAfter(kAnswerSeconds, &MermaidGame::OnNoAnswer);
    }

    bool Ended() const { return isEnd; }

    void CloseWindow() {
        constexpr float kFade = 0.417f, kGrow = 0.25f, kShrink = 0.167f, kOvershoot = 1.1f, kLeast = 0.2f;
        // A repeated close would start the shrinking again. OnDraw also reads the flag and drops
        // answers that come during the animation.
        if (std::exchange(closing, true)) return;
        if (mask) RunAction(mask, GAction::FadeTo(kFade, 0));
        RunAction(anchor, GAction::Sequence(GAction::ScaleTo(kGrow, kOvershoot), GAction::ScaleTo(kShrink, kLeast),
                                            GAction::CallFunc(this, [this] { WindowBase::CloseWindow(); })));
    }

    void ShowGuide() {
        // Reached through a delayed call, so the end of the game is checked again here.
        if (!isEnd && guide) guide->SetActive(true);
    }

    static constexpr float kAnswerSeconds = 10;

private:
    void OnWake() override {
        constexpr float kFade = 0.417f, kGrow = 0.25f, kSettle = 0.167f, kOvershoot = 1.1f, kFirst = 0.2f;
        constexpr float kMaskAlpha = 0.9f;
        WindowBase::OnWake();
        DelBackKey();  // the game runs to its end
        if (mask) {
            if (const auto image = mask->GetComponent<Image>()) image->SetAlpha(0);
            RunAction(mask, GAction::FadeTo(kFade, kMaskAlpha));
        }
        if (anchor) {
            StopAllActions(anchor);
            // The window pops in from a fifth of its size to slightly over full size and settles
            // at 1; CloseWindow plays the reverse.
            anchor->SetLocalScale(kFirst);
            RunAction(anchor, GAction::Sequence(GAction::ScaleTo(kGrow, kOvershoot)->Ease(EaseType::QuadOut),
                                                GAction::ScaleTo(kSettle, 1)->Ease(EaseType::QuadIn)));
        }
    }

    void OnEnable() override {
        Hear(Events::MINI_GAME_DRAW, &MermaidGame::OnDraw);
        Hear(Events::MINI_BREAK_HEART, &MermaidGame::OnBreakHeart);
    }

    void OnDisable() override {
        WindowBase::OnDisable();
        // MiniGameView starts this sound when it opens the window; the window is the one to stop
        // it.
        Audio::StopEffect("mermaid_effect");
    }

    void OnStart() override {
        constexpr int kLongestExtra = 3;  // whole seconds, 0 to 2
        // Drawn once per window: the shine rests for 2, 3 or 4 seconds between rounds.
        flashRest = 2 + static_cast<float>(Random::Range(0, kLongestExtra));
        textScore->SetText("0");
        if (guide) guide->SetActive(false);
        FlashGroup(0);
    }

    // The unopened coins shine along the diagonals, one after the other, and then rest.
    void FlashGroup(size_t group) {
        // The coins count row by row, four to a row, and a diagonal holds those with the same row
        // plus column: 2, 5 and 8 are (0,2), (1,1) and (2,0).
        static const std::vector<std::vector<int>> kDiagonals{{0}, {1, 4}, {2, 5, 8}, {3, 6, 9}, {7, 10}, {11}};
        constexpr float kBetweenGroups = 0.1f;
        // Each group schedules the next one, so returning here ends the chain for good.
        if (isEnd) return;
        for (const int i : kDiagonals.at(group))
            if (!IsOpened(i)) coins.at(static_cast<size_t>(i))->Play("mermaid_coin_standby");
        const size_t next = (group + 1) % kDiagonals.size();
        // After the last group the index wraps to 0 and the rest is added. With a rest of 2
        // seconds a round takes 5 * 0.1 + 2.1 = 2.6 seconds.
        CallAfter(next == 0 ? kBetweenGroups + flashRest : kBetweenGroups, [this, next] { FlashGroup(next); });
    }

    // Handles the server's answer to a pick. It records the coin and the score first, then renews
    // the hold on the wallet, plays the coin's outcome, and finally either ends the game or sets
    // up the guide for the next pick.
    void OnDraw(const Args& args) {
        constexpr float kCreditHold = 25, kRollDelay = 2, kRollEvery = 1.f / 15, kWitchDelay = 1.15f;
        constexpr int kRollSteps = 10;
        if (isEnd || closing) return;
        // Cancelled before the position is checked, so even an answer with an unusable position
        // stops the window from giving up.
        CancelCall(&MermaidGame::OnNoAnswer);
        const int endFlag = args.Int(0), position = args.Int(2), kind = args.Int(5);
        const int64_t win = args.Long(3), total = args.Long(4);
        if (position < 0 || position >= kCoinCount) return;
        loc = position;
        curScore = total;
        // A position enters the list once, because its size is compared with `coinNum` below; a
        // repeated answer must not bring the end nearer.
        if (!IsOpened(position)) coinFliped.push_back(position);
        // The game ends on the server's flag or when the last coin is open, whichever comes first.
        // Later code in this method relies on the new value.
        isEnd = endFlag > 0 || static_cast<int>(coinFliped.size()) >= coinNum;
        const Ref<MermaidCoin> coin = coins.at(static_cast<size_t>(position));
        // The hold of the previous pick is let go before its id is overwritten; in the other order
        // that id would be lost. A new hold follows at once, so the wallet stays held from pick to
        // pick.
        EventCenter::Trigger(PropertyEvents::event_add_property, {tempEvtId});
        tempEvtId = HandlerPlayerProperty::Inst().RegisterPropertyEvent(kCreditHold, 0, ItemId::kGold);

        if (guide) guide->SetActive(false);
        // Each answer restarts the wait for the guide, which returns only after six seconds
        // without another one.
        CancelCall(&MermaidGame::ShowGuide);

        if (kind == kMermaid || kind == kGold) {
            Audio::PlayEffect(kind == kMermaid ? "mermaid" : "mermaid_coin");
            coin->ShowWin(win);
            coin->Play(kind == kMermaid ? "mermaid_coin_animate_mermaid" : "mermaid_coin_animate_gold");
            // The score starts from the total before this win: with a total of 500 and a win of
            // 200 it rolls from 300 to 500. The delay of 2 seconds fits the flying coins, which
            // arrive between about 1.9 and 2.2 seconds.
            MiniGameRoll::Play(*this, textScore, kRollDelay, total - win, total, kRollSteps, kRollEvery, kMoneyLength);
            // The start is converted into the window's own space, since the flying coins are
            // placed and moved by local positions.
            FlyCoins(Vec2(Object().ToLocal(coin->Object().Position())));
        } else if (kind == kWitch) {
            Audio::PlayEffect("mermaid_witch");
            coin->Play("mermaid_coin_animate_witch");
            // Gives the witch's clip time to show before the ink leaves. The coin may be gone when
            // the call comes, hence the check.
            CallAfter(kWitchDelay, [coin] {
                if (coin) coin->BreakHeart();
            });
        }

        if (isEnd) return ShowEnd();
        MoveGuide();
        CallAfter(kGuideSeconds, &MermaidGame::ShowGuide);
    }

    void FlyCoins(Vec2 from) {
        constexpr Vec2 kScore{150, 150};
        if (const auto fly = Asset::LoadPrefab<MiniGameGoldFly>(Object(), kBundle, "mermaid_gold_fly")) {
            // These fields are filled right after loading because MiniGameGoldFly::OnStart reads
            // them when it launches the coins.
            fly->ptFrom = from;
            fly->desPos = kScore;
            fly->goldDelayTime = 1;
            fly->tPrarent = Object();
        }
    }

    // Points the guide at the unopened coin with the lowest index: with 0 and 1 open it moves to
    // 2. It only moves the guide; ShowGuide makes it visible later.
    void MoveGuide() {
        if (!guide) return;
        for (int i = 0; i < kCoinCount; ++i) {
            if (IsOpened(i)) continue;
            const ObjectRef coin = coins.at(static_cast<size_t>(i))->Object();
            guide->SetPosition(coin->Position());
            return;
        }
    }

    // Sends the ink from the witch's coin to a heart and breaks the heart when it lands. The first
    // witch takes `heart1`, any later one `heart2`.
    void OnBreakHeart(const Args& args) {
        constexpr Vec2 kFirstHeart{-190, 150}, kSecondHeart{-139, 150};
        constexpr float kMove = 0.75f, kMoveAfter = 0.25f, kWaitFirst = 1, kGone = 1;
        const int position = args.Int(0);
        if (position < 0 || position >= kCoinCount) return;
        const ObjectRef coin = coins.at(static_cast<size_t>(position))->Object();
        const auto ink = Asset::LoadPrefab<MermaidInk>(Object(), kBundle, "mermaid_witch_black");
        if (!ink) return;
        ink->Object().SetPosition(coin->Position());
        const bool first = heartNum == 0;
        // The second witch came while the first ink was still under way. Her ink then waits a
        // second, so that the hearts break in order: it lands after 1 + 0.25 + 0.75 = 2 seconds
        // instead of 1.
        const bool late = !first && !isHeartBreakEnd;
        const Vec2 target = first ? kFirstHeart : kSecondHeart;
        // Marked when the ink leaves, not when it lands, so that a second witch in the meantime
        // already aims at the other heart. If the ink's prefab fails to load, the method has
        // returned above and the first heart is still to be taken.
        if (first) heartNum = 1;
        const float splashAt = late ? kWaitFirst : 0, moveAt = late ? kWaitFirst + kMoveAfter : kMoveAfter;
        const Ref<MermaidHeartBreak> heart = first ? heart1 : heart2;
        RunAction(ink->Object(),
                  GAction::Sequence({GAction::DelayTime(splashAt),
                                     GAction::CallFunc(this,
                                                       [ink] {
                                                           if (ink) ink->Splash();
                                                       }),
                                     GAction::DelayTime(moveAt - splashAt), GAction::MoveTo(kMove, target),
                                     GAction::CallFunc(this,
                                                       [this, heart, first] {
                                                           if (heart) heart->Break();
                                                           // Set on landing; from now on a second ink no longer
                                                           // has to wait.
                                                           if (first) isHeartBreakEnd = true;
                                                       }),
                                     GAction::DelayTime(kGone), GAction::RemoveSelf()}));
    }

    // Runs the closing scene on the window's object: the other coins turn after 4 seconds, the
    // window hides and the big win starts at 6, and the window is destroyed at 10. A last witch
    // has time to finish, as her ink lands at most 1.15 + 2 = 3.15 seconds after the answer.
    void ShowEnd() {
        constexpr float kCreditHold = 15, kBeforeFlip = 4, kBeforeWin = 2, kAfterWin = 4;
        // A second hold, for the final score. It is taken while the one in `tempEvtId` still
        // stands, so there is no gap before BigWin lets that one go.
        evtId = HandlerPlayerProperty::Inst().RegisterPropertyEvent(kCreditHold, curScore, ItemId::kGold);
        StopAllActions(Object());
        CancelCall(&MermaidGame::ShowGuide);
        RunAction(Object(),
                  GAction::Sequence({GAction::DelayTime(kBeforeFlip), GAction::CallFunc(this, &MermaidGame::FlipOthers),
                                     GAction::DelayTime(kBeforeWin), GAction::CallFunc(this, &MermaidGame::HideAll),
                                     GAction::CallFunc(this, &MermaidGame::BigWin), GAction::DelayTime(kAfterWin),
                                     GAction::CallFunc(this, &MermaidGame::Finish)}));
    }

    void FlipOthers() {
        for (int i = 0; i < kCoinCount; ++i) {
            if (IsOpened(i)) continue;
            // The faces follow from the index alone, not from the server: unopened coins among 0,
            // 3, 4, 6, 8 and 9 show a mermaid, the rest gold.
            const bool mermaid = i % 3 == 0 || i % 4 == 0;
            coins.at(static_cast<size_t>(i))->Play(mermaid ? "mermaid_coin_other_mermaid" : "mermaid_coin_other_gold");
        }
    }

    /// The actions and calls of a hidden window go on.
    void HideAll() { Object().SetActive(false); }

    void BigWin() {
        // Only the hold of the last pick ends here. The final one is handed to the big win by its
        // id, together with the score.
        EventCenter::Trigger(PropertyEvents::event_add_property, {tempEvtId});
        if (GameEffect::inst) GameEffect::inst->BigWin(curScore, evtId, 0);
    }

    void Finish() {
        if (Rating::source > Rating::Source::None) UIPopup::Load("ui_rating", "rating", false);
        // Destroyed directly, without the shrinking of CloseWindow, since HideAll has already
        // taken the window off the screen.
        Destroy(Object());
    }

    /// The server has not answered a pick: the game cannot go on here. What it has won reaches the wallet from the
    /// server all the same, when it ends the game or when the seat is left.
    void OnNoAnswer() {
        if (isEnd) return;
        // The window will not reach BigWin on this path, so the hold of the last pick has to be
        // let go here.
        EventCenter::Trigger(PropertyEvents::event_add_property, {tempEvtId});
        MessageTip::Inst()->Show(Config::Str("string_mermaid_no_answer"), 2);
        CloseWindow();
    }

    static constexpr float kGuideSeconds = 6;

    std::vector<Ref<MermaidCoin>> coins;
    Ref<Text> textScore;
    Ref<MermaidHeartBreak> heart1, heart2;
    ObjectRef guide, mask;
    int coinNum = kCoinCount;
    // Positions that the server has answered, in order and without repeats. A press alone does not
    // add one.
    std::vector<int> coinFliped;
    int64_t curScore = 0;
    int loc = 0;
    bool isEnd = false;
    // `tempEvtId` is the hold renewed with each pick, `evtId` the one taken at the end for the big
    // win.
    int evtId = 0, tempEvtId = 0;
    // 0 until the first ink sets out, then 1; it does not count further witches.
    int heartNum = 0;
    bool isHeartBreakEnd = false;
    float flashRest = 2;
    bool closing = false;
};

void MermaidCoin::OnBtnCoin() {
    const Ref<MermaidGame> game = Object().GetComponentInParent<MermaidGame>();
    // A coin counts as open only once its answer has come, so this check rests on answers, not on
    // presses.
    if (!game || game->Ended() || game->IsOpened(idx)) return;
    NetSender::MermaidDraw(std::to_string(idx), MiniGame::cardId);
    game->AwaitAnswer();
}

REEF_COMPONENT(MermaidHeartBreak);
REEF_COMPONENT(MermaidInk);
REEF_COMPONENT(MermaidCoin);
REEF_COMPONENT(MiniGameGoldFly);
REEF_COMPONENT(MermaidGame);

}  // namespace reef
