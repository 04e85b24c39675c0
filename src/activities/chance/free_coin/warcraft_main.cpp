// The season's main window. Its page and its flow are the hot-update module's; the window is the kit's.

#include "ui/windows/window_base.h"

namespace reef {

class WarcraftMainCS final : public WindowBase {
public:
    static void Describe(Members<WarcraftMainCS>& m) { m.Base<WindowBase>(); }
};

REEF_COMPONENT(WarcraftMainCS);

}  // namespace reef
