// The cannon's button in the lobby's bottom row, after the bag and the activities.

#include "engine/scene/world.h"
#include "lobby/header/lobby_ui.h"
#include "ui/docks/dock.h"

namespace reef {

struct DockLobbyGun final : Dock {
    DockLobbyGun() : Dock("ui_lobby", "btnGun", Position::Bottom, 2, true) {}
};

/// The dock bar lies beside the header's template, so the button finds the header when it is pressed.
class BtnGun final : public Component {
public:
    static void Describe(Members<BtnGun>& m) { m.Method("OnBtnGun", &BtnGun::OnBtnGun); }

private:
    void OnBtnGun() {
        if (const auto header = World::FindComponent<LobbyUI>()) header->OnBtnGun();
    }
};

REEF_COMPONENT(DockLobbyGun);
REEF_COMPONENT(BtnGun);

}  // namespace reef
