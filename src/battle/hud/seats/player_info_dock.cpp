// The other players' cards, and the emotes that fly between the seats. Only their template names them.

#include "battle/engine/position.h"
#include "battle/hud/touch_dismissal.h"
#include "battle/protocol/game.h"
#include "battle/protocol/player_info.h"
#include "battle/protocol/players.h"
#include "battle/protocol/seats.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/events/battle_events.h"
#include "core/events/listening_component.h"
#include "core/events/social_events.h"
#include "core/utils/ui_helpers.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/net_center.h"
#include "net/requests/table.h"
#include "player/me.h"
#include "player/wallet.h"
#include "ui/notices/message_tip.h"

namespace reef {
namespace {

constexpr int kSeats = 4;
// Ids from here on need the dear price, lower ones the cheap one: 11302 asks for 3000 gold, 11303
// for 12000.
constexpr int kFirstDearEmote = 11303;
constexpr int64_t kCheapEmoteGold = 3000, kDearEmoteGold = 12000;
constexpr std::string_view kVipLevelUp = "game_vip_level_up";

// The card's contents. Set writes the values as they are at that moment; a later change to the
// player shows only when the card is opened again.
class PlayerInfoPanel final : public Component {
public:
    static void Describe(Members<PlayerInfoPanel>& m) {
        REEF_FIELDS(PlayerInfoPanel, head, vip, level, weapon, uid);
        // The template's name for this field differs from the member's, so it is registered by
        // hand.
        m.Field("nameLabel", &PlayerInfoPanel::name);
    }

    void Set(const PlayerInfo& player) {
        Utils::SetHeadSprite(player.purl, head);
        vip->SetText(Config::StrFormat("string_vipX", player.vipLv));
        name->SetText(player.name);
        level->SetText(std::to_string(player.level));
        // The player must have a maxWeapon, which is dereferenced here.
        weapon->SetText(std::to_string(player.maxWeapon->multiple));
        uid->SetText(std::to_string(player.userId));
    }

private:
    Ref<Image> head;
    Ref<Text> vip, name, level, weapon, uid;
};

class PlayerInfoDock final : public ListeningComponent {
public:
    static void Describe(Members<PlayerInfoDock>& m) {
        REEF_FIELDS(PlayerInfoDock, btns, panel);
        m.Method("OnBtn", &PlayerInfoDock::OnBtn);
        m.Method("OnBtnDrop", &PlayerInfoDock::OnBtnDrop);
    }

private:
    void OnEnable() override {
        Hear(Events::PLAYER_ENTER, [this](const Args& args) { OnEnter(*args.Get<Shared<PlayerInfo>>(0)); });
        Hear(Events::PLAYER_LEAVE, &PlayerInfoDock::OnLeave);
        Hear(Events::EVT_TABLE_SMILE, &PlayerInfoDock::OnSmile);
        NetCenter::ListenHot(kVipLevelUp, {this, &PlayerInfoDock::OnVipLevelUp});
    }

    // The hot message is registered apart from Hear, so it is withdrawn here with the same key and
    // handler. The base must still be called, since this override replaces its cleanup.
    void OnDisable() override {
        ListeningComponent::OnDisable();
        NetCenter::IgnoreHot(kVipLevelUp, {this, &PlayerInfoDock::OnVipLevelUp});
    }

    void OnStart() override {
        // Whoever sat down before this component began to listen is taken through OnEnter as if
        // just arriving.
        for (int seatId = 1; seatId <= kSeats; ++seatId) {
            if (const Shared<PlayerInfo> player = Seats::At(seatId)) OnEnter(*player);
        }
        DismissOnTouch(listener, {this, &PlayerInfoDock::HideCard});
    }

    // Takes the absolute seat and turns it into a place as seen from the own seat; relative seat 1
    // is btns[0].
    ObjectRef ButtonOf(int seatId) const { return btns.at(Position::GetRelativeSeat(seatId) - 1); }
    void HideCard() { panel->Object().SetActive(false); }

    void OnEnter(const PlayerInfo& player) {
        const ObjectRef button = ButtonOf(player.seatId);
        // The own button goes for good rather than being hidden, which is why OnEnter and OnLeave
        // test the button before using it.
        if (player.userId == Me::userId) return Destroy(button);
        if (button) button->SetActive(true);
    }

    void OnLeave(const Args& args) {
        const int seatId = args.Int(1);
        if (!Seats::IsValid(seatId)) return;
        if (const ObjectRef button = ButtonOf(seatId)) button->SetActive(false);
        // Another player's leaving must not close the card. Resetting panelSeat makes the card
        // belong to nobody until OnBtn opens it again.
        if (Position::GetRelativeSeat(seatId) != panelSeat) return;
        panelSeat = 0;
        HideCard();
    }

    void OnVipLevelUp(const Json& message) {
        const Json result = message.At("result");
        // Only the player's record changes. A message without vipLevel keeps the level he had, and
        // a user at no seat is passed over.
        if (const Shared<PlayerInfo> player = Seats::OfUser(result.Long("userId", 0)))
            player->vipLv = result.Int("vipLevel", player->vipLv);
    }

    void OnBtn(int relativeSeat) {
        const int seatId = Position::GetSeatIdByRelativeSeat(relativeSeat);
        const Shared<PlayerInfo> player = Seats::At(seatId);
        // An empty seat has nobody to show, and the own seat gets no card.
        if (!player || seatId == Game::seatId) return;
        // OnBtnDrop aims at this seat and OnLeave compares with it, so it must change together
        // with the card's contents.
        panelSeat = relativeSeat;
        panel->Object().SetActive(true);
        panel->Object().SetLocalPosition(Position::GetSwingPositionUI(relativeSeat));
        panel->Set(*player);
    }

    // The card stays for another throw, and goes at a touch on the sea.
    void OnBtnDrop(int emote) {
        // This only checks the balance; nothing is taken from the wallet here. The throw itself is
        // shown when EVT_TABLE_SMILE reaches OnSmile.
        if (HandlerPlayerProperty::Inst().gold < (emote < kFirstDearEmote ? kCheapEmoteGold : kDearEmoteGold))
            return MessageTip2::Inst()->Show(Config::Str("string_jinbibuzu"));
        NetSender::SendInteractive(emote, Position::GetSeatIdByRelativeSeat(panelSeat));
    }

    void OnSmile(const Args& args) {
        const int from = args.Int(0), to = args.Int(1);
        // Either player may have left by the time the event arrives, and then nothing flies.
        if (!Seats::At(from) || !Seats::At(to)) return;
        const ObjectRef emote = Asset::LoadPrefab(Object(), "ui_game", "expression_" + std::to_string(args.Int(2)));
        if (!emote) return;
        const auto cannonOf = [](int seatId) {
            return Position::GetCannonPositionUI(Position::GetRelativeSeat(seatId));
        };
        // Seats are turned into relative ones first, so that the flight joins the cannons as this
        // screen arranges them. The emote flies for 0.5 seconds, rests for 1.2 and removes itself,
        // so nothing here keeps hold of it.
        emote->SetLocalPosition(cannonOf(from));
        RunAction(emote, GAction::Sequence(GAction::MoveTo(0.5f, cannonOf(to)), GAction::DelayTime(1.2f),
                                           GAction::RemoveSelf()));
    }

    std::vector<ObjectRef> btns;  // by relative seat - 1
    Ref<PlayerInfoPanel> panel;
    int panelSeat = 0;  // the relative seat of the card that was opened last
    TouchListener listener;
};

}  // namespace

REEF_COMPONENT(PlayerInfoPanel);
REEF_COMPONENT(PlayerInfoDock);

}  // namespace reef
