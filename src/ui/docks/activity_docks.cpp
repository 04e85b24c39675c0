// The buttons that follow the hall's list of open activities and its game data, in the lobby and at a table. The
// templates "dock_lobby" and "dock_game" both name them.

#include "battle/protocol/game.h"
#include "core/events/activity_events.h"
#include "core/events/event_center.h"
#include "player/hall.h"
#include "ui/docks/arena_side.h"
#include "ui/docks/dock.h"

namespace reef {

/// The live stream's button, while the hall's game data turns it on.
class DockLive final : public Dock {
public:
    DockLive() : Dock("ui_dock", "btnLive", Position::Right, 100, false) {}

private:
    void OnStart() override {
        pos = Game::playing ? Position::Right : Position::Bottom;
        SetVisible(Hall::is_show_live == 1);
    }
};

/// The world boss's button: its lobby event, or its visits to the tables of the dearer rooms.
class DockMonster final : public Dock {
public:
    DockMonster() : Dock("ui_lobby", "btnMonster", Position::Right, 9, false) {}

private:
    static constexpr char kLobbyEvent[] = "bignian2018", kTableEvent[] = "bignian2018table";
    static constexpr int kFirstVisitedRoom = 280020000;

    void OnStart() override {
        EventCenter::Listen(Events::EVT_NEW_ACTIVITY_UPDATE, this, &DockMonster::OnActivities);
        pos = Game::playing ? Position::LeftNext : Position::Right;
        Check();
    }

    void OnActivities() {
        if (Hall::HasActivity(kLobbyEvent) || Hall::HasActivity(kTableEvent)) return Check();
        Hide();
    }

    /// Never hides: the update above does. The boss never comes to an arena's match, so neither does its button.
    void Check() {
        const bool visited = Game::roomId >= kFirstVisitedRoom && !InArenaRoom();
        const bool open = Game::playing ? Hall::HasActivity(kTableEvent) && visited : Hall::HasActivity(kLobbyEvent);
        if (open) Show();
    }
};

/// The theme tasks' button, when the lobby opens with them running.
class DockTheme final : public Dock {
public:
    DockTheme() : Dock("ui_lobby", "btnTheme", Position::Left, 9, false) {}

private:
    void OnStart() override {
        if (Hall::HasActivity("theme_task")) Show();
    }
};

REEF_COMPONENT(DockLive);
REEF_COMPONENT(DockMonster);
REEF_COMPONENT(DockTheme);

}  // namespace reef
