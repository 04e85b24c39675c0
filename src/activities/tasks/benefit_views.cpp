// What a bankrupt player sees: the stamps on the broke cannons, and the relief element over the own cannon in the
// battle or on the lobby's dock, which counts down and then offers its coins.

#include "activities/tasks/benefit.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/item_id.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/analytics/bi.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/listening_component.h"
#include "core/events/player_events.h"
#include "core/events/store_events.h"
#include "core/utils/time_format.h"
#include "engine/widgets/text.h"
#include "net/requests/rewards.h"
#include "player/me.h"
#include "player/wallet.h"
#include "store/shop/shop.h"

namespace reef {
namespace {

constexpr float kBob = 10, kBobSeconds = 0.5f;

/// Up and down for ever.
void Bob(ObjectRef object) {
    RunAction(object, GAction::RepeatForever(GAction::Sequence(GAction::MoveBy(kBobSeconds, Vec2(0, kBob)),
                                                               GAction::MoveBy(kBobSeconds, Vec2(0, -kBob)))));
}

bool IsOwn(const Args& args) { return args.Long(0) == Me::userId; }

/// Whether the battle's layout has changed since the last look, as after a resize of the window.
class LayoutWatch {
public:
    bool Changed() {
        const Vec2 now{Position::uiWidth, Position::uiHeight};
        return now != std::exchange(seen, now);
    }

private:
    Vec2 seen{0};
};

}  // namespace

/// The relief element over the own cannon.
class BenefitGame final : public Component {
public:
    static void Describe(Members<BenefitGame>& m) {
        REEF_FIELDS(BenefitGame, textTime, tip, gold);
        m.Method("OnBtnReceive", &BenefitGame::OnBtnReceive);
    }

    /// Over the own cannon, wherever the layout puts it.
    void Place() {
        if (Game::seatId <= 0) return;
        const Vec2 muzzle = Position::GetFirePositionUI(Position::GetRelativeSeat(Game::seatId));
        Object().SetLocalPosition(muzzle + Vec2(0, kAboveMuzzle));
    }

private:
    static constexpr float kAboveMuzzle = 150;
    static constexpr int kShopFromRelief = 120076;

    void OnStart() override {
        Update();
        switch (Benefit::bankRuptType) {
            case Benefit::BankRuptType::USEUP:
                textTime->Object().SetActive(false);
                tip->SetText(Config::Str("string_mianfeijinbiyilingwan"));
                break;
            case Benefit::BankRuptType::WAITING:
                tip->SetText(Config::Str("string_lingqumianfeijinbidaojishi"));
                CallEvery(0, 1, &BenefitGame::CountDown);
                break;
            case Benefit::BankRuptType::RECEIVED: Ready(); break;
        }
    }

    void Update() override {
        if (layout.Changed()) Place();
    }

    void CountDown() {
        if (Benefit::getAlmsLeftTime > 0) return textTime->SetText(Utils::FormatTime(Benefit::getAlmsLeftTime));
        CancelCall(&BenefitGame::CountDown);
        Ready();
    }

    void Ready() {
        textTime->Object().SetActive(false);
        tip->SetText(Config::Str("string_dianjilingqumianfeijinbi"));
        Bob(gold);
    }

    void OnBtnReceive() {
        if (Benefit::getAlmsLeftTime <= 0) return NetSender::RequestSubsidyGame();
        Shop::ShowWindow("gift", true);
        BI::Inst().ReportBi(kShopFromRelief);
    }

    Ref<Text> textTime, tip;
    ObjectRef gold;
    LayoutWatch layout;
};

/// The battle's side of relief, on the battle view.
class BenefitView final : public ListeningComponent {
public:
    static void Describe(Members<BenefitView>&) {}

private:
    static constexpr float kFountainSeconds = 3.5f, kCreditSeconds = 3;

    void OnStart() override {
        if (!benefitGame && Benefit::isBankrupt && Benefit::bankRuptType != Benefit::BankRuptType::USEUP) Load();
        Asset::LoadPrefab(Object(), "ui_game", "bankrupt");
    }

    void OnEnable() override {
        Hear(Events::EVT_SHOW_ALMS, &BenefitView::OnShowAlms);
        Hear(Events::EVT_GOLD_INFO_CHG, &BenefitView::OnGoldChange);
        Hear(Events::EVT_GET_ALMS_SUCCESS, &BenefitView::OnAlmsPaid);
    }

    void Load() { benefitGame = Asset::LoadPrefab(Object(), "ui_game", "benefit_game"); }

    void Drop() {
        if (benefitGame) Destroy(benefitGame);
        benefitGame = nullptr;
    }

    void OnShowAlms() {
        if (Benefit::bankRuptType == Benefit::BankRuptType::USEUP && Me::gold > 0) return;
        Drop();
        Load();
    }

    /// An element that waits or offers its coins stays though the gold has come back: the claim is still good.
    void OnGoldChange(const Args& args) {
        if (IsOwn(args) && benefitGame && HandlerPlayerProperty::Inst().gold >= 1 &&
            Benefit::bankRuptType == Benefit::BankRuptType::USEUP)
            Drop();
    }

    void OnAlmsPaid(const Args& args) {
        if (!IsOwn(args)) return;
        // The coins are credited whether or not the fountain can be shown.
        if (const ObjectRef fountain = Asset::LoadPrefab(Object(), "effect", "e_jinbi_03")) {
            fountain->SetLocalPosition(Position::GetBatteryPositionUI(Position::GetRelativeSeat(Game::seatId)));
            Audio::PlayEffect("effect_goldfountain");
            Destroy(fountain, kFountainSeconds);
        }
        HandlerPlayerProperty::Inst().RegisterPropertyEvent(kCreditSeconds, args.Long(1), ItemId::kGold);
        Drop();
    }

    ObjectRef benefitGame;
};

/// A stamp on each cannon whose seat has no gold. The stamps stand in the screen's slots, which the seats map onto.
class Bankrupt final : public ListeningComponent {
public:
    static void Describe(Members<Bankrupt>& m) { REEF_FIELDS(Bankrupt, bps); }

    /// On the cannons, wherever the layout puts them.
    void Place() {
        for (int slot = 1; slot <= std::ssize(bps); ++slot)
            bps[slot - 1]->SetLocalPosition(Position::GetBatteryPositionUI(slot));
    }

private:
    void OnStart() override {
        Update();
        for (const ObjectRef& stamp : bps) stamp->SetActive(false);
        for (int seat = 1; seat <= std::ssize(bps); ++seat) {
            const auto player = Game::players ? Game::players->Get(seat) : nullptr;
            if (player && player->gold <= 0) Stamp(seat, true, false);
        }
    }

    void OnEnable() override {
        Hear(Events::EVT_BANKRUPT, [this](const Args& args) { Stamp(args.Int(0), true, true); });
        Hear(Events::PLAYER_ENTER, &Bankrupt::OnPlayerEnter);
        Hear(Events::PLAYER_LEAVE, [this](const Args& args) { Unstamp(args.Int(1)); });
        Hear(Events::EVT_GOLD_INFO_CHG, &Bankrupt::OnGoldChange);
    }

    ObjectRef StampOf(int seat) const {
        if (seat < 1 || seat > 4 || !Game::seatId) return nullptr;
        const int slot = Position::GetRelativeSeat(seat);
        return slot >= 1 && slot <= std::ssize(bps) ? bps[slot - 1] : nullptr;
    }

    void Stamp(int seat, bool slam, bool heard = false) {
        const ObjectRef stamp = StampOf(seat);
        if (!stamp) return;
        stamp->SetActive(true);
        StopAllActions(stamp);
        if (!slam) return stamp->SetLocalScale(Vec3(1));
        stamp->SetLocalScale(Vec3(3, 3, 1));
        RunAction(stamp,
                  GAction::Sequence(GAction::ScaleTo(1 / 3.f, 1, 1, 1), GAction::ScaleTo(1 / 15.f, 1.2f, 1.2f, 1),
                                    GAction::ScaleTo(1 / 15.f, 1, 1, 1), GAction::ScaleTo(1 / 15.f, 1.1f, 1.1f, 1),
                                    GAction::ScaleTo(2 / 15.f, 1, 1, 1)));
        // The slam is heard as a seat goes broke before the player's eyes, not for the stamps that a table shows as it
        // loads.
        if (heard) Audio::PlayEffect("bankrupt_stamp");
    }

    void Unstamp(int seat) {
        if (const ObjectRef stamp = StampOf(seat)) stamp->SetActive(false);
    }

    void OnPlayerEnter(const Args& args) {
        const auto player = args.Get<Shared<PlayerInfo>>(0);
        if (player && player->gold <= 0) Stamp(player->seatId, false);
    }

    void OnGoldChange(const Args& args) {
        if (!Game::playing || !Game::players) return;
        const auto player = Game::players->Get(args.Long(0));
        if (!player) return;
        const bool isOwn = player->userId == Me::userId;
        if ((isOwn && Me::gold > 0) || (!isOwn && player->gold > 0)) Unstamp(player->seatId);
    }

    void Update() override {
        if (layout.Changed()) Place();
    }

    std::vector<ObjectRef> bps;
    LayoutWatch layout;
};

/// The lobby's relief element, the button of its dock.
class BenefitLobby final : public Component {
public:
    static void Describe(Members<BenefitLobby>& m) {
        REEF_FIELDS(BenefitLobby, textTime, goldImage);
        m.Method("OnBtnGetBenefit", &BenefitLobby::OnBtnGetBenefit);
    }

private:
    void OnStart() override {
        if (Benefit::getAlmsLeftTime > 0) return CallEvery(0, 1, &BenefitLobby::CountDown);
        Ready();
    }

    void CountDown() {
        if (Benefit::getAlmsLeftTime > 0) return textTime->SetText(Utils::FormatTime(Benefit::getAlmsLeftTime));
        CancelCall(&BenefitLobby::CountDown);
        Ready();
    }

    void Ready() {
        textTime->Object().SetActive(false);
        Bob(goldImage);
    }

    /// The server decides whether the wait is over.
    void OnBtnGetBenefit() { NetSender::RequestSubsidyLobby(); }

    Ref<Text> textTime;
    ObjectRef goldImage;
};

REEF_COMPONENT(BenefitGame);
REEF_COMPONENT(BenefitView);
REEF_COMPONENT(Bankrupt);
REEF_COMPONENT(BenefitLobby);

}  // namespace reef
