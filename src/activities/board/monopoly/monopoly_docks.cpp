// The ways into the dice board game: the lobby's button and the battle's, which also fill with the dice that catches
// drop and count the activity's time down.

#include "activities/board/monopoly/monopoly_docks.h"

#include <algorithm>

#include "activities/board/drop_flight.h"
#include "activities/board/monopoly_data.h"
#include "activities/chance/lottery.h"
#include "activities/protocol/monopoly.h"
#include "battle/engine/battle_world.h"
#include "battle/protocol/game.h"
#include "boot/downloads/res.h"
#include "config/item_id.h"
#include "config/weapons.h"
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/activity_events.h"
#include "core/events/board_events.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "engine/anim/tween.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/net_sender.h"
#include "net/requests/activities.h"
#include "player/hall.h"
#include "player/me.h"
#include "player/wallet.h"
#include "ui/docks/arena_side.h"
#include "ui/docks/dock.h"
#include "ui/screen/ui.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_monopoly";
/// The activity is over once its time is this far gone.
constexpr float kOverAt = -1;
constexpr float kDropCreditSeconds = 30;
// Speed, then seconds of swelling. By `DropFlight::Seconds`, six dice with a flight of one second
// are down after 1 + 1.2 + 0.7 = 2.9 seconds at the latest.
constexpr DropFlight kFlight{750, 0.45f};

void OpenBoard() {
    BI::Inst().ReportBiJustOnce(BIEvents::CLICK_MONOPOLY_ICON);
    UIPopup::Load(kBundle, "monopoly", true);
}

/// Counts the activity's time down, and says once when it has run out.
bool CountDown(bool& isActivityOver) {
    // The flag is the caller's own, so each button reports the end once. The time left is shared
    // through `MonopolyData` and runs on to `kOverAt`: with half a second left, the event comes
    // after another 1.5 seconds.
    if (isActivityOver) return false;
    MonopolyData::activityLeftSecond -= Time::Delta();
    if (MonopolyData::activityLeftSecond > kOverAt) return false;
    isActivityOver = true;
    EventCenter::Trigger(Events::EVT_MONOPOLY_ACTIVITY_OVER);
    return true;
}

/// Sends the dice that a caught fish dropped flying to the button.
void LaunchDrop(const MsgMonopolyInfo& info, ObjectRef target) {
    // The credit is registered before the flight is loaded, because its id travels with the dice.
    const int credit =
        HandlerPlayerProperty::Inst().RegisterPropertyEvent(kDropCreditSeconds, info.drop_count, ItemId::MONOPOLY_DICE);
    if (const auto flight = Asset::LoadPrefab<MonopolyItem>(UI::view, kBundle, "monopoly_item"))
        flight->Init(credit, target, info.drop_count, info.fishId);
}

}  // namespace

void MonopolyLobbyBtn::Describe(Members<MonopolyLobbyBtn>& m) {
    m.Base<Component>();
    m.Method("OnBtnMonopolyLobby", &MonopolyLobbyBtn::OnBtnMonopolyLobby);
}

// The answer to this request supplies the board's state, so it is asked for before the player
// opens anything.
void MonopolyLobbyBtn::OnStart() { NetSender::SendFishMsg("game", "monopoly_map"); }

void MonopolyLobbyBtn::Update() { CountDown(isActivityOver); }

void MonopolyLobbyBtn::OnBtnMonopolyLobby() {
    // The lobby waits for its downloads before opening the board, and a failed one leaves it shut.
    // The battle's button opens it directly.
    Res::SyncGroups(nullptr,
                    Callback<void(bool)>(this,
                                         [](bool success) {
                                             if (success) OpenBoard();
                                         }),
                    {"lobby"});
}

REEF_COMPONENT(MonopolyLobbyBtn);

void MonopolyDock::Describe(Members<MonopolyDock>& m) {
    m.Base<Component>();
    REEF_FIELDS(MonopolyDock, slider, leftSpin, percent, DropEffect);
    m.Method("OnBtnMonopoly", &MonopolyDock::OnBtnMonopoly);
    m.Method("SetOnPositionEffect", &MonopolyDock::SetOnPositionEffect);
}

void MonopolyDock::OnStart() {
    // The bar is drawn first from the data already held, then again as the events bring changes.
    RefreshBar();
    EventCenter::Listen(Events::EVT_MONOPOLY_INFO, this, &MonopolyDock::OnInfo);
    EventCenter::Listen(Events::EVT_MONOPOLY_ITEM_CHANGE, this, &MonopolyDock::RefreshBar);
    EventCenter::Listen(Events::EVT_ITEM_INFO_CHG, this, &MonopolyDock::RefreshBar);
    // This is static, so the dock that started last is the one that flashes.
    itemDrop = Callback<void()>(this, &MonopolyDock::SetOnPositionEffect);
    NetSender::SendFishMsg("game", "monopoly_map");
}

void MonopolyDock::OnDestroy() {
    // Each `Listen` in `OnStart` needs its match here, with the same event and method.
    EventCenter::Ignore(Events::EVT_MONOPOLY_INFO, this, &MonopolyDock::OnInfo);
    EventCenter::Ignore(Events::EVT_MONOPOLY_ITEM_CHANGE, this, &MonopolyDock::RefreshBar);
    EventCenter::Ignore(Events::EVT_ITEM_INFO_CHG, this, &MonopolyDock::RefreshBar);
}

void MonopolyDock::Update() {
    // The list of activities is asked for once, on the frame that the time runs out. In the lobby
    // `DockMonopolyLobby` does this on hearing the event.
    if (CountDown(isActivityOver)) NetSender::SendFishMsg("game", "new_activity");
}

// A total of zero counts as an empty bar, which avoids dividing by it. The percentage is cut down,
// not rounded: 3 of 8 fills 0.375 and reads 37%. The text is held between 0 and 100.
void MonopolyDock::RefreshBar() {
    const int total = MonopolyData::spinBarTotal;
    const float fill = total > 0 ? static_cast<float>(MonopolyData::spinBarValue) / static_cast<float>(total) : 0.f;
    slider->SetFillAmount(fill);
    leftSpin->SetText(std::to_string(HandlerPlayerProperty::Inst().GetItemCount(ItemId::MONOPOLY_DICE)));
    percent->SetText(fmt::format("{}%", std::clamp(static_cast<int>(fill * 100), 0, 100)));
}

void MonopolyDock::OnInfo(const Args& args) {
    RefreshBar();
    // The bar is refreshed before this check, so an event without a message still updates it. Dice
    // fly when the message names a fish; otherwise the bar is all that changes.
    if (args.Empty()) return;
    const auto& info = args.Get<MsgMonopolyInfo>(0);
    if (info.fishId > 0) LaunchDrop(info, Object().Parent());
}

void MonopolyDock::OnBtnMonopoly() { OpenBoard(); }

void MonopolyDock::SetOnPositionEffect() {
    // Switching it off first makes the effect start afresh when dice land in quick succession; one
    // that is already on would not restart.
    DropEffect->SetActive(false);
    DropEffect->SetActive(true);
}

REEF_COMPONENT(MonopolyDock);

void MonopolyItem::Describe(Members<MonopolyItem>& m) { m.Base<DropFlock>(); }

void MonopolyItem::Init(int creditId, ObjectRef target, int count, int fish) {
    // `Aim` must come before `Fly`, as it settles the number of dice and the ends of the flight
    // that `Fly` then uses.
    Aim(fish, target, count, creditId);
    // `itemDrop` is looked up at each landing, not when the dice set off, so the flash goes to the
    // dock that is current by then. It is empty until a dock has started, hence the test.
    Fly(kFlight, Callback<void()>(this, [] {
            if (MonopolyDock::itemDrop) MonopolyDock::itemDrop();
        }));
}

REEF_COMPONENT(MonopolyItem);

/// The lobby's button, for those whose cannon is big enough, while the activity lasts.
class DockMonopolyLobby final : public Dock {
public:
    DockMonopolyLobby() : Dock("ui_lobby", "btnMonopolyLobby", Position::Left, 10, false) {}

private:
    static constexpr int kLeastMultiple = 3000;

    void OnEnable() override {
        Hear(Events::EVT_MONOPOLY_ACTIVITY_OVER, &DockMonopolyLobby::OnActivityOver);
        Hear(Events::EVT_NEW_ACTIVITY_UPDATE, &DockMonopolyLobby::Check);
    }
    void OnStart() override { Check(); }

    // Shows the button but does not hide it; that is left to `OnActivityOver`. It runs at the
    // start and again whenever the activities are updated, so a button held back at first can
    // still appear.
    void Check() {
        const auto weapon = Config::GetWeapon(Me::weaponId);
        // A multiple of exactly 3000 is enough. A weapon without a config entry counts as too
        // small.
        if (Game::playing || !weapon || weapon->multiple < kLeastMultiple) return;
        pos = Position::Left;
        if (Hall::HasActivity("monopoly")) Show();
    }

    void OnActivityOver() {
        // The button goes at once, without waiting for the answers to the two requests.
        Hide();
        NetSender::UpdateLotteryTypes();
        NetSender::SendFishMsg("game", "new_activity");
    }
};

REEF_COMPONENT(DockMonopolyLobby);

/// The battle's button of the board game, in the rooms whose lottery it is.
class DockGameUIMonopoly final : public Dock {
public:
    DockGameUIMonopoly() : Dock(kBundle, "monopoly_dock", Position::RightEdge, 9, false) {}

private:
    void OnEnable() override {
        Hear(Events::MINI_GAME_REFRESH, &DockGameUIMonopoly::Check);
        // The end of the activity hides the button directly, without asking `Check`, which goes by
        // the lottery type and not by the time left.
        Hear(Events::EVT_MONOPOLY_ACTIVITY_OVER, &DockGameUIMonopoly::Hide);
    }
    void OnStart() override { Check(); }

    // Works both ways, unlike the lobby's: a refresh can also take the button away when the
    // lottery type has changed.
    void Check() { SetVisible(!InArenaRoom() && Lottery::lotteryType == "monopoly"); }
};

REEF_COMPONENT(DockGameUIMonopoly);

}  // namespace reef
