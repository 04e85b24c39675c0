#include "ui/docks/dock.h"

namespace reef {

/// The lobby's pinball button, in the header beside the way out, and always there: the plain game gives balls every
/// day.
class DockBallinko final : public Dock {
public:
    DockBallinko() : Dock("ui_ballinko_heat", "btn_ballinko", Position::Top, 5, true) {}

private:
    void OnStart() override { Show(); }
};

REEF_COMPONENT(DockBallinko);

}  // namespace reef
