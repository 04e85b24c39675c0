// The ranking board's button on the lobby's right column, below the activities' buttons. The board is the
// hot-update module's (hot/behaviours/lobby/ranking.lua).

#include "ui/docks/dock.h"

namespace reef {

class DockRanking final : public Dock {
public:
    DockRanking() : Dock("ui_lobby", "btnRanking", Position::Right, 20, true) {}
};

REEF_COMPONENT(DockRanking);

}  // namespace reef
