#include "core/events/event_center.h"
#include "core/events/social_events.h"
#include "ui/docks/dock.h"

namespace reef {

/// The share button at a table, from when the module has something worth sharing until the table closes.
class DockShare final : public Dock {
public:
    DockShare() : Dock("ui_dock", "btnShare", Position::LeftNext, 99, false) {}

private:
    void OnEnable() override { Hear(Events::EVT_SHOW_SHARE_DOCK, &DockShare::OnShareReady); }
    void OnShareReady() { Show(); }
};

REEF_COMPONENT(DockShare);

}  // namespace reef
