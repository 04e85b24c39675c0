// The battle's docks that follow a feature's model. Only the template "dock_game" names them.

#include "activities/battle_events/pearl_gift_data.h"
#include "activities/chance/lottery.h"
#include "battle/protocol/game.h"
#include "core/events/board_events.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "core/events/guide_events.h"
#include "core/events/task_events.h"
#include "core/events/ui_events.h"
#include "guide/free_guide.h"
#include "net/net_sender.h"
#include "net/requests/activities.h"
#include "ui/docks/arena_side.h"
#include "ui/docks/free_guide_dock.h"

namespace reef {

/// The auto-fire button, which a new player earns by shooting.
class DockFreeAutoFire final : public FreeGuideDock {
public:
    // Has the template, family and rank of DockGameUIAuto, but starts hidden.
    DockFreeAutoFire() : FreeGuideDock("ui_game_ui", "skill_auto", Position::Left, 8, false) {}

private:
    void OnStart() override {
        // Covers a module that was unlocked earlier; one unlocked during play arrives through the
        // guide's event.
        if (FreeGuideMgr::IsUnlockGameModule(GetClass().name)) Show();
    }
};

/// One slot for whichever lottery the room is running.
class DockGameUILottery final : public Dock {
public:
    // This template is only the initial one: ChooseButton replaces it to suit the running lottery.
    DockGameUILottery() : Dock("ui_lottery", "game_ui_lottery", Position::RightEdge, 9, false) {}

private:
    static constexpr int kFirstRoom = 280010000, kFirstHighRoom = 280030000;
    static constexpr std::array kEndings{Events::ZHENZHU_ACTIVITY_OVER, Events::REFRESH_GAME_DOCK};

    void OnEnable() override {
        for (const auto event : kEndings) Hear(event, &DockGameUILottery::OnActivityOver);
        Hear(Events::MINI_GAME_REFRESH, &DockGameUILottery::OnMiniGameRefresh);
        // Judged by the lottery type at the moment of enabling; a later change of type does not
        // add this listener.
        if (Game::roomId >= kFirstRoom && !InArenaRoom() && Lottery::lotteryType == "monopoly")
            Hear(Events::EVT_MONOPOLY_ACTIVITY_OVER, &DockGameUILottery::OnActivityOver);
        NetSender::UpdateLotteryTypes();
    }

    void OnStart() override {
        if (!InArenaRoom()) ChooseButton();
    }

    void OnActivityOver() {
        Hide();
        NetSender::UpdateLotteryTypes();
    }

    void OnMiniGameRefresh() {
        if (Game::roomId >= kFirstRoom && Lottery::lotteryType == "peal_present")
            NetSender::SendFishMsg("game", "notify_peal_task_info");
        ChooseButton();
    }

    // The order of the tests matters. The pearl event goes first, and below room 280030000 every
    // other type but monopoly gets the lottery's button: "pirate" shows game_ui_lottery in room
    // 280010000 and game_ui_corsair in 280030000. A type that matches no branch keeps the names
    // set last.
    void ChooseButton() {
        const std::string& type = Lottery::lotteryType;
        if (type == "monopoly") return Hide();
        if (type == "peal_present" && !PearlGiftData::isLeft) {
            Use("ui_lobby", "btnPearlGift");
        } else if (Game::roomId < kFirstHighRoom || type == "lottery") {
            Use("ui_lottery", "game_ui_lottery");
        } else if (type == "pirate") {
            Use("ui_game_ui", "game_ui_corsair");
        } else if (type == "competition") {
            Use("ui_dock", "btnCompetition");
        }
        // For a newcomer only the names change. The pearl event's button then comes from
        // DockFreePearlGift.
        if (Game::isNewbiePlayer) return;
        // The next layout then makes the button afresh.
        Hide();
        // Has to follow Hide: while go is set, a layout only moves the old button and does not
        // read the new names. Both calls raise the same flag, so one layout serves them.
        Show();
    }

    // Changes the names alone; a button that already stands keeps its look until it is hidden.
    void Use(std::string_view bundle, std::string_view prefab) {
        bundleName = bundle;
        prefabName = prefab;
    }
};

REEF_COMPONENT(DockFreeAutoFire);
REEF_COMPONENT(DockGameUILottery);

}  // namespace reef
