// The battle's side of the boss cards: a dropped card flies to its seat, the own cards wait on the dock, a pressed card
// flies to the corner and opens its game, and other seats' games are marked over their cannons.

#include "activities/chance/mini_game.h"
#include "activities/tasks/achievement.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "battle/protocol/seats.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/boss_events.h"
#include "core/events/contest_events.h"
#include "core/events/listening_component.h"
#include "core/events/task_events.h"
#include "engine/anim/animator.h"
#include "net/requests/table.h"
#include "ui/docks/dock.h"
#include "ui/screen/ui.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_mini_game";
constexpr std::string_view kCardAni = "cardAniType";
/// How far in from the right edge the own dropped card lands, with the achievement button showing and without.
constexpr float kBesideAchievement = 130, kAlone = 50;

Vec2 HalfCanvas() {
    constexpr Vec2 kDesign{1136, 640};
    return (UI::canvas ? UI::canvas->Size() : kDesign) * 0.5f;
}

float FromEdge() { return Achievement::isShowAchievement ? kBesideAchievement : kAlone; }

int ScreenSeat(int seatId) { return Position::GetRelativeSeat(seatId); }

}  // namespace

/// A card that a boss dropped: it turns over the fish, then flies to the own dock or to another seat's cannon.
class MiniGameCardDrop final : public Component {
public:
    static void Describe(Members<MiniGameCardDrop>& m) {
        REEF_FIELDS(MiniGameCardDrop, cardAni, seatId);
        m.Method("ShowCardDrop", &MiniGameCardDrop::ShowCardDrop);
    }

    void ShowCardDrop(Vec2 fishPos, int seat) {
        constexpr float kShown = 2;
        seatId = seat;
        Object().SetLocalPosition(fishPos);
        cardAni->SetInteger(kCardAni, 2);
        CallAfter(kShown, &MiniGameCardDrop::ShowCardRotate);
    }

private:
    void ShowCardRotate() {
        constexpr float kFlight = 1, kOwnScale = 0.7f, kOtherScale = 0.3f, kDockY = 140;
        cardAni->SetInteger(kCardAni, 3);
        if (seatId == Game::seatId) {
            ++MiniGame::cardNum;
            const Vec2 half = HalfCanvas();
            const Vec2 dock{half.x - FromEdge(), kDockY - half.y};
            RunAction(Object(), GAction::Sequence(GAction::Spawn(GAction::MoveTo(kFlight, dock)->Ease(EaseType::QuadIn),
                                                                 GAction::ScaleTo(kFlight, kOwnScale)),
                                                  GAction::CallFunc(this, &MiniGameCardDrop::Arrive)));
        } else {
            const Vec2 cannon = Position::GetBatteryPositionUI(ScreenSeat(seatId));
            RunAction(Object(),
                      GAction::Sequence(GAction::Spawn(GAction::MoveTo(kFlight, cannon)->Ease(EaseType::QuadIn),
                                                       GAction::ScaleTo(kFlight, kOtherScale)),
                                        GAction::RemoveSelf()));
        }
    }

    void Arrive() {
        EventCenter::Trigger(Events::GET_MINI_GAME_DATA, {true});
        Destroy(Object());
    }

    Ref<Animator> cardAni;
    int seatId = 0;
};

/// Over another seat's cannon while that seat plays its card.
class MiniGameLogo final : public ListeningComponent {
public:
    static void Describe(Members<MiniGameLogo>& m) { REEF_FIELDS(MiniGameLogo, seatId); }

    int seatId = 0;

private:
    void OnEnable() override {
        Hear(Events::MINI_GAME_END, &MiniGameLogo::OnSeatDone);
        Hear(Events::PLAYER_LEAVE, &MiniGameLogo::OnSeatDone);
    }

    /// Its maker names the seat before the first frame.
    void OnStart() override {
        if (Seats::IsValid(seatId)) Object().SetLocalPosition(Position::GetSwingPositionUI(ScreenSeat(seatId)));
    }

    void OnSeatDone(const Args& args) {
        if (args.Count() > 1 && args.Int(1) == seatId) Destroy(Object());
    }
};

/// The card on the dock. A press spends it and asks for its game; the start sends it to the corner, where it shows
/// which game it holds before the game's window opens.
class MiniGameCard final : public ListeningComponent {
public:
    static void Describe(Members<MiniGameCard>& m) {
        REEF_FIELDS(MiniGameCard, cardAni, root);
        m.Method("OnBtnCard", &MiniGameCard::OnBtnCard);
        m.Method("SetCardAnimate", &MiniGameCard::SetCardAnimate);
        m.Method("StartShake", &MiniGameCard::StartShake);
    }

    void SetCardAnimate(int type) { cardAni->SetInteger(kCardAni, type); }
    void StartShake() { cardAni->Play("minigame_card_shake"); }

private:
    static constexpr float kFlight = 0.5f, kReveal = 1.5f, kCornerDown = 180;

    void OnEnable() override { Hear(Events::START_MINI_GAME, &MiniGameCard::OnStartMiniGame); }
    void OnStart() override { StartShake(); }

    void OnBtnCard() {
        if (started) return;
        NetSender::StartMiniGame();
        MiniGame::SpendCard();
    }

    void OnStartMiniGame(const Args& args) {
        if (args.Int(0) != Game::seatId || std::exchange(started, true)) return;
        const Vec2 half = HalfCanvas();
        const Vec2 corner{FromEdge() - half.x, half.y - kCornerDown};
        const Vec3 world = UI::canvas ? UI::canvas->ToWorld(Vec3(corner, 0)) : Vec3(corner, 0);
        const Vec3 local = root->Parent() ? root->Parent()->ToLocal(world) : world;
        RunAction(root, GAction::Sequence(GAction::MoveTo(kFlight, Vec2(local))->Ease(EaseType::QuadOut),
                                          GAction::DelayTime(kReveal), GAction::CallFunc(this, &MiniGameCard::Open)));
        SetCardAnimate(MiniGame::cardId == MiniGame::mId1 ? 4 : 5);
    }

    void Open() {
        EventCenter::Trigger(MiniGame::cardId == MiniGame::mId1 ? Events::START_MERMAIN_GAME
                                                                : Events::START_OPEN_CHEST);
        EventCenter::Trigger(Events::HIDE_MINI_GAME_BTN);
    }

    Ref<Animator> cardAni;
    ObjectRef root;
    bool started = false;  ///< one card opens one game
};

/// The battle's controller of the cards: it shows the dropped ones, marks other seats' games and opens the own.
class MiniGameView final : public ListeningComponent {
public:
    static void Describe(Members<MiniGameView>& m) { REEF_FIELDS(MiniGameView, mermaidGame, fishId, dstSeatId); }

private:
    void OnEnable() override {
        Hear(Events::DROP_MINI_CARD, &MiniGameView::OnDropCard);
        Hear(Events::EVT_BOSS_END, &MiniGameView::OnBossEnd);
        Hear(Events::START_MINI_GAME, &MiniGameView::OnStartMiniGame);
        Hear(Events::START_MERMAIN_GAME, &MiniGameView::OnStartMermaid);
        Hear(Events::START_OPEN_CHEST, &MiniGameView::OnStartChest);
    }

    void OnDropCard(const Args& args) {
        if (args.Bool(3)) return ShowCard(args.Get<Vec2>(1), args.Int(0));
        fishId = args.Int(2);
        dstSeatId = args.Int(0);
    }

    void OnBossEnd(const Args& args) {
        const int ended = args.Int(0);
        if (ended != 0 && ended == fishId && dstSeatId != 0) ShowCard({0, 0}, std::exchange(dstSeatId, 0));
    }

    void ShowCard(Vec2 at, int seatId) {
        if (const auto card = Asset::LoadPrefab<MiniGameCardDrop>(Object(), kBundle, "minigame_card"))
            card->ShowCardDrop(at, seatId);
    }

    void OnStartMiniGame(const Args& args) {
        const int seatId = args.Int(0);
        if (seatId == Game::seatId) return;
        if (const auto logo = Asset::LoadPrefab<MiniGameLogo>(Object(), kBundle, "minigame_logo"))
            logo->seatId = seatId;
    }

    void OnStartMermaid() {
        Audio::PlayEffect("mermaid_effect");
        mermaidGame = UIPopup::Load(kBundle, "mermaid", false);
    }

    void OnStartChest() {
        Audio::PlayEffect("phantom_chief_effect");
        UIPopup::Load(kBundle, "phantom_chief", false);
    }

    ObjectRef mermaidGame;
    int fishId = 0, dstSeatId = 0;
};

/// The own cards' button, beside the shop.
class DockGameUIMiniGame final : public Dock {
public:
    DockGameUIMiniGame() : Dock(kBundle, "mini_game_card", Position::Right, 10, false) {}

    using Dock::Show;

    void Show(ObjectRef parent) override {
        Dock::Show(parent);
        if (const ObjectRef button = GetCloneObject())
            if (const auto card = button->GetComponentInChildren<MiniGameCard>()) card->SetCardAnimate(1);
    }

private:
    void OnWake() override {
        EventCenter::Listen(Events::GET_MINI_GAME_DATA, this, &DockGameUIMiniGame::OnMiniGameData);
        EventCenter::Listen(Events::HIDE_MINI_GAME_BTN, this, &DockGameUIMiniGame::OnHide);
        EventCenter::Listen(Events::EVT_SHOW_ACHIEVEMENT_BTN, this, &DockGameUIMiniGame::OnAchievementShown);
    }

    void OnDestroy() override {
        EventCenter::Ignore(Events::GET_MINI_GAME_DATA, this, &DockGameUIMiniGame::OnMiniGameData);
        EventCenter::Ignore(Events::HIDE_MINI_GAME_BTN, this, &DockGameUIMiniGame::OnHide);
        EventCenter::Ignore(Events::EVT_SHOW_ACHIEVEMENT_BTN, this, &DockGameUIMiniGame::OnAchievementShown);
    }

    void OnStart() override {
        pos = Achievement::isShowAchievement || Game::isNewbiePlayer ? Position::RightNext : Position::Right;
        if (MiniGame::cardNum > 0) Show();
    }

    void OnMiniGameData(const Args& args) {
        if (args.Bool(0)) {
            if (MiniGame::cardNum > 0) Show();
            return;
        }
        // A state that changes nothing leaves the bar as it is.
        const bool shown = MiniGame::cardDic.contains(MiniGame::roomId) && MiniGame::cardNum > 0;
        if (shown != visible) SetVisible(shown);
    }

    void OnHide() { Hide(); }
    void OnAchievementShown() { pos = Position::RightNext; }
};

REEF_COMPONENT(MiniGameCardDrop);
REEF_COMPONENT(MiniGameLogo);
REEF_COMPONENT(MiniGameCard);
REEF_COMPONENT(MiniGameView);
REEF_COMPONENT(DockGameUIMiniGame);

}  // namespace reef
