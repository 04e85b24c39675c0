// The docks of the battle's skills and panels. Only the template "dock_game" names them.

#include "battle/protocol/game.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "player/me.h"
#include "ui/docks/arena_side.h"
#include "ui/docks/dock.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_game_ui";
/// Cannons above this one are forged rather than upgraded.
constexpr int kLastUpgradedWeapon = 2135;
constexpr float kArenaFuryScale = 1.3f;
constexpr int kLastOrder = 9;

/// A button that every room but an arena has.
class OutsideArenaDock : public Dock {
protected:
    // Starts hidden, so that a layout that runs before OnStart has looked at the room makes no
    // button.
    OutsideArenaDock(std::string_view prefabName, Position pos, int order)
        : Dock(kBundle, prefabName, pos, order, false) {}

private:
    void OnStart() override {
        if (!InArenaRoom()) Show();
    }
};

}  // namespace

struct DockGameUIChat final : OutsideArenaDock {
    DockGameUIChat() : OutsideArenaDock("game_ui_emoji", Position::Left, 9) {}
};

struct DockGameUIFreeze final : OutsideArenaDock {
    DockGameUIFreeze() : OutsideArenaDock("skill_freeze", Position::Bottom, 9) {}
};

struct DockGameUISummon final : OutsideArenaDock {
    DockGameUISummon() : OutsideArenaDock("skill_summon", Position::Left, 7) {}
};

// Visible from the start, but the side depends on the seat. Show in OnStart asks for a new layout,
// which moves a button that was already placed on the default side.
struct DockGameUIAuto final : Dock {
    DockGameUIAuto() : Dock(kBundle, "skill_auto", Position::Left, 8, true) {}

    void OnStart() override {
        pos = ArenaMovesDocksRight() ? Position::Right : Position::Left;
        Show();
    }
};

struct DockGameUIMenu final : Dock {
    DockGameUIMenu() : Dock(kBundle, "game_ui_menu", Position::LeftEdge, 0, true) {}

    void OnStart() override {
        pos = ArenaMovesDocksRight() ? Position::RightEdge : Position::LeftEdge;
        Show();
    }
};

struct DockGameUIShop final : Dock {
    DockGameUIShop() : Dock(kBundle, "shop", Position::Right, 6, true) {}

    void OnStart() override {
        // In an arena the shop stays on the menu's side: right for seats 1 and 3, left for 2 and
        // 4. This is not the same test as ArenaMovesDocksRight, which answers right for a seat
        // outside 1 to 4.
        pos = InArenaRoom() && Game::seatId != 1 && Game::seatId != 3 ? Position::Left : Position::Right;
        Show();
    }
};

struct DockGameUILock final : Dock {
    DockGameUILock() : Dock(kBundle, "skill_lock", Position::Bottom, 0, true) {}

    void OnStart() override {
        // The bottom row mirrors with the seat: rank 9 puts the lock behind the fury button, which
        // has rank 0 there in an arena.
        order = ArenaMovesDocksRight() ? kLastOrder : 0;
        Show();
    }
};

struct DockGameUIFury final : Dock {
    DockGameUIFury() : Dock(kBundle, "skill_fury", Position::Left, 0, true) {}

    void OnStart() override {
        pos = InArenaRoom() ? Position::Bottom : Position::Left;
        if (InArenaRoom()) order = 0;
        // The override below hides the inherited Show without arguments, so the base has to be
        // named.
        Dock::Show();
    }

    // Runs at each layout, after the base has made or moved the button. The check of go covers a
    // button that could not be made.
    void Show(ObjectRef parent) override {
        Dock::Show(parent);
        if (go && InArenaRoom()) go->SetLocalScale(kArenaFuryScale);
    }
};

// Takes over from the upgrade button. Weapon 2136 shows it at once; weapon 2135 waits for
// EVT_SHOW_FORGE_TIP, the event on which DockGameUIWeaponUpgrade hides itself.
struct DockGameUIForge final : Dock {
    DockGameUIForge() : Dock(kBundle, "game_ui_forge", Position::RightEdge, 8, false) {}

    void OnStart() override {
        if (InArenaRoom()) return;
        if (Me::weaponId > kLastUpgradedWeapon) return Show();
        EventCenter::Listen(Events::EVT_SHOW_FORGE_TIP, this, [this] { Show(); });
    }
};

struct DockGameUIWeaponUpgrade final : Dock {
    DockGameUIWeaponUpgrade() : Dock(kBundle, "game_ui_weapon_upgrade", Position::RightEdge, 7, false) {}

    void OnStart() override {
        // The last test is the reverse of the forge's, so the two buttons do not both show at the
        // start.
        if (Me::GunUpVersion != "v1" || InArenaRoom() || Me::weaponId > kLastUpgradedWeapon) return;
        EventCenter::Listen(Events::EVT_SHOW_FORGE_TIP, this, [this] { Hide(); });
        Show();
    }
};

REEF_COMPONENT(DockGameUIChat);
REEF_COMPONENT(DockGameUIFreeze);
REEF_COMPONENT(DockGameUISummon);
REEF_COMPONENT(DockGameUIAuto);
REEF_COMPONENT(DockGameUIMenu);
REEF_COMPONENT(DockGameUIShop);
REEF_COMPONENT(DockGameUILock);
REEF_COMPONENT(DockGameUIFury);
REEF_COMPONENT(DockGameUIForge);
REEF_COMPONENT(DockGameUIWeaponUpgrade);

}  // namespace reef
