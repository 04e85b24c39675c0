// The header's buttons that stand in the lobby's rows of docks: the bag first in the bottom row, so that the row's
// other docks make room for it, the cannon after the bag and the activities, and the help desk in the top row.

#include "engine/scene/world.h"
#include "lobby/header/lobby_ui.h"
#include "ui/docks/dock.h"

namespace reef {

struct DockLobbyBag final : Dock {
    DockLobbyBag() : Dock("ui_lobby", "btnPack", Position::Bottom, 0, true) {}
};

struct DockLobbyGun final : Dock {
    DockLobbyGun() : Dock("ui_lobby", "btnGun", Position::Bottom, 2, true) {}
};

/// The help desk's button, in the top row beside the shop's.
struct DockHelp final : Dock {
    DockHelp() : Dock("ui_lobby", "btnHelp", Position::Top, 7, false) {}

    void OnStart() override { Show(); }
};

/// The dock bar lies beside the header's template, so a button of the row finds the header when it is pressed.
class LobbyHeaderRelay final : public Component {
public:
    static void Describe(Members<LobbyHeaderRelay>& m) {
        m.Method("OnBtnPack", &LobbyHeaderRelay::Relay<&LobbyUI::OnBtnPack>);
        m.Method("OnBtnGun", &LobbyHeaderRelay::Relay<&LobbyUI::OnBtnGun>);
    }

private:
    template <void (LobbyUI::*action)()>
    void Relay() {
        if (const auto header = World::FindComponent<LobbyUI>()) ((*header).*action)();
    }
};

REEF_COMPONENT(DockLobbyBag);
REEF_COMPONENT(DockLobbyGun);
REEF_COMPONENT(DockHelp);
REEF_COMPONENT(LobbyHeaderRelay);

}  // namespace reef
