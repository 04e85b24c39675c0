// The managers of the lobby's and the battle's bars. Only their templates name them.

#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/lobby_events.h"
#include "core/events/ui_events.h"
#include "ui/docks/arena_side.h"
#include "ui/docks/dock_manager.h"
#include "ui/lists/ui_grid.h"
#include "ui/lists/ui_scroll_rect.h"

namespace reef {

/// Its left column makes way for the lobby's menu.
class DockManagerLobby final : public DockManager {
    void Init() override {
        EventCenter::Listen(Events::EVT_SHOW_LOBBY_LEFT_MENU, this, &DockManagerLobby::OnEventLobbyLeftMenu);
        LiftTopRow();
        DockManager::Init();
    }

    // The top row stands in the lobby's header, which is made after this bar and would cover it.
    void LiftTopRow() {
        if (top.empty() || !top.front()) return;
        const ObjectRef row = top.front()->Parent();
        if (!row || row.Get() == &Object() || !Object().Parent()) return;
        row->SetParent(Object().Parent());
        row->SetAsLastSibling();
    }

    // The open menu's board lies over the left column and the bottom row.
    void OnEventLobbyLeftMenu(const Args& args) {
        const bool shown = !args.Bool(0);
        for (const ObjectRef& anchor : left) anchor->SetActive(shown);
        for (const ObjectRef& anchor : bottom) anchor->SetActive(shown);
        if (leftDockGrid) leftDockGrid->Object().Parent()->Parent()->SetActive(shown);
    }
};

/// The variant build's lobby bar, which does not follow the screen's insets.
class RuzodHallDockManager final : public DockManager {
    void Init() override { refresh = true; }
};

/// The variant build's battle bar. Its second column makes way for the battle's menu.
class RuzodGameDockManager : public DockManager {
protected:
    void Init() override {
        EventCenter::Listen(Events::SHOW_GAME_UI_MENU, this, &RuzodGameDockManager::OnEventShowMenu);
        EventCenter::Listen(Events::HIDE_GAME_UI_MENU, this, &RuzodGameDockManager::OnEventHideMenu);
        DockManager::Init();
    }

private:
    void OnEventShowMenu() { ShowSecondColumn(false); }
    void OnEventHideMenu() { ShowSecondColumn(true); }

    void ShowSecondColumn(bool shown) {
        if (leftNextScroll && !ArenaMovesDocksRight()) leftNextScroll->Object().SetActive(shown);
    }
};

/// The same, and it announces its first layout.
class DockManagerGame final : public RuzodGameDockManager {
    void Init() override {
        RuzodGameDockManager::Init();
        EventCenter::Post(Events::EVT_DOCK_INITIALIZE);
    }
};

REEF_COMPONENT(DockManagerLobby);
REEF_COMPONENT(RuzodHallDockManager);
REEF_COMPONENT(RuzodGameDockManager);
REEF_COMPONENT(DockManagerGame);

}  // namespace reef
