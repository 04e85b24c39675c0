// The activity centre's place first on the lobby's bottom row, which makes way for the open menu. The battle has it in
// its menu instead.

#include "ui/docks/dock.h"

namespace reef {

class DockLobbyActivity final : public Dock {
public:
    DockLobbyActivity() : Dock("ui_lobby", "btnActivity", Position::Bottom, 1, true) {}
};

REEF_COMPONENT(DockLobbyActivity);

}  // namespace reef
