// The pearl event's buttons in the lobby and, for a bankrupt player, in a battle. The templates "dock_lobby" and
// "dock_game" name them.

#include "activities/battle_events/pearl_gift_data.h"
#include "battle/protocol/game.h"
#include "core/events/activity_events.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/events/task_events.h"
#include "core/global.h"
#include "net/net_sender.h"
#include "net/requests/activities.h"
#include "player/hall.h"
#include "ui/docks/dock.h"

namespace reef {

namespace Data = PearlGiftData;

/// The lobby's button of the event, which counts the event's time down.
class DockPearlGift final : public Dock {
public:
    DockPearlGift() : Dock("ui_lobby", "btnPearlGift", Position::Left, 10, false) {}

    static void Describe(Members<DockPearlGift>& m) {
        m.Base<Dock>();
        REEF_FIELDS(DockPearlGift, isLobbyScene);
    }

    // Set once Check finds the event open in the lobby. Tick does nothing without it.
    bool isLobbyScene = false;

private:
    void OnEnable() override {
        Hear(Events::EVT_NEW_ACTIVITY_UPDATE, &DockPearlGift::Check);
        Hear(Events::ZHENZHU_LOBBY_TIME, &DockPearlGift::RestartTicks);
    }

    void OnDisable() override {
        // The base stops the listening, but the repeating call is separate and has to be cancelled
        // here.
        Dock::OnDisable();
        CancelCall(&DockPearlGift::Tick);
    }

    void OnStart() override { Check(); }

    // Runs at the start and again at each activity update. It does not hide the button when the
    // event is missing from the list; the end of the countdown does that.
    void Check() {
        if (Game::playing) {
            isLobbyScene = false;
            return;
        }
        pos = Position::Left;
        if (!Hall::HasActivity("peal_present_gift")) return;
        Show();
        NetSender::SendFishMsg("game", "peal_present_notice");
        isLobbyScene = true;
    }

    void RestartTicks() {
        // Cancelled first, so that a second time message restarts the countdown instead of adding
        // another beside it.
        CancelCall(&DockPearlGift::Tick);
        CallEvery(0, 1, &DockPearlGift::Tick);
    }

    // Zero is noticed one tick after it is reached: from 2, the first two ticks count to 1 and 0,
    // and the third ends the event.
    void Tick() {
        if (!isLobbyScene) return;
        if (visible && Data::lobbyCountDown <= 0) {
            // Stops the repeat before the others are told, so the end is announced once for each
            // countdown.
            CancelCall(&DockPearlGift::Tick);
            Hide();
            NetSender::UpdateLotteryTypes();
            NetSender::SendFishMsg("game", "new_activity");
            EventCenter::Trigger(Events::EVT_PEARL_CD_ZERO);
            return;
        }
        --Data::lobbyCountDown;
    }
};

/// At a table: the discount offer to a player of the pearl event who has run out of gold.
class DockPearlBankrupt final : public Dock {
public:
    DockPearlBankrupt() : Dock("ui_lobby", "btnPearlBankrupt", Position::Right, 7, false) {}

    static void Describe(Members<DockPearlBankrupt>& m) {
        m.Base<Dock>();
        REEF_FIELDS(DockPearlBankrupt, hasListen, needOpenBankruptGiftBox);
    }

    // needOpenBankruptGiftBox remembers a request to open the box until the offer's data has
    // arrived.
    bool hasListen = false, needOpenBankruptGiftBox = false;

private:
    static constexpr std::string_view kAsk = "peal_present_discount_gift_info";

    void OnEnable() override {
        // Outside the game scene nothing is heard or asked, so the button stays hidden.
        if (Global::currentScene != "game") return;
        Hear(Events::ZHENZHU_BANKRUPT_GIFTINFO, &DockPearlBankrupt::OnGiftInfo);
        Hear(Events::ZHENZHU_BANKRUPT_FINISH_GIFT, &DockPearlBankrupt::Hide);
        Hear(Events::EVT_TO_SHOW_PEARL_BANKRUPTGIFT, &DockPearlBankrupt::OnOpenAsked);
        Hear(Events::ZHENZHU_ACTIVITY_OVER, &DockPearlBankrupt::Hide);
        hasListen = true;
        // Asked only after the listeners are in place, so the answer finds OnGiftInfo ready. The
        // request in OnOpenAsked leaves out mark_start.
        NetSender::SendTableMsg("table_call2", kAsk, {{"mark_start", "1"}});
    }

    void OnDisable() override {
        hasListen = false;
        Dock::OnDisable();
    }

    void OnStart() override {
        if (Game::playing) pos = Position::LeftNext;
    }

    // The button and the box have different conditions. The button needs an open offer with time
    // left and at least one gift; the box needs an open offer and an earlier request. While the
    // offer is not open the request stays pending, and once served it is cleared, so later data
    // does not open the box again.
    void OnGiftInfo() {
        const Shared<MsgPearlBankruptGift>& offer = Data::msgPearBankruptGift;
        if (!offer) return;
        if (offer->isOpen && offer->countdown > 0 && !offer->giftList.empty()) Show();
        if (needOpenBankruptGiftBox && offer->isOpen) {
            needOpenBankruptGiftBox = false;
            Data::showPearGift = Data::isOpenBankruptGift = true;
        }
    }

    void OnOpenAsked(const Args& args) {
        const Shared<MsgPearlGiftTaskInfo>& task = Data::msgPearlGiftTaskInfo;
        // The event carries a seat, and only the player's own counts: at seat 2, a call for seat 3
        // is ignored. The pearl task must also have time left.
        if (!task || task->countdown_sec <= 0 || args.Int(0) != Game::seatId) return;
        // Set before the request goes out, because OnGiftInfo reads it when the answer comes.
        needOpenBankruptGiftBox = true;
        NetSender::SendTableMsg("table_call2", kAsk);
    }
};

REEF_COMPONENT(DockPearlGift);
REEF_COMPONENT(DockPearlBankrupt);

}  // namespace reef
