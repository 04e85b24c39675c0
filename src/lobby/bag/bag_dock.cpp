// The bag's button, first in the lobby's bottom row, so that the row's other docks make room for it.

#include "engine/scene/world.h"
#include "lobby/header/lobby_ui.h"
#include "ui/docks/dock.h"

namespace reef {

struct DockLobbyBag final : Dock {
    DockLobbyBag() : Dock("ui_lobby", "btnPack", Position::Bottom, 0, true) {}
};

/// The dock bar lies beside the header's template, so the button finds the header when it is pressed.
class BtnPack final : public Component {
public:
    static void Describe(Members<BtnPack>& m) { m.Method("OnBtnPack", &BtnPack::OnBtnPack); }

private:
    void OnBtnPack() {
        if (const auto header = World::FindComponent<LobbyUI>()) header->OnBtnPack();
    }
};

REEF_COMPONENT(DockLobbyBag);
REEF_COMPONENT(BtnPack);

}  // namespace reef
