// The lobby's button for our sibling game: it opens that game's window, which tells what it is.

#include "ui/docks/dock.h"
#include "ui/windows/ui_popup.h"

namespace reef {

class PvorqBtn final : public Component {
public:
    static void Describe(Members<PvorqBtn>& m) { m.Method("OnBtnVIP", &PvorqBtn::OnBtnVIP); }

private:
    void OnBtnVIP() { UIPopup::Load("ui_pvorq", "pvorq_main", false); }
};

/// Last in the lobby's left column, so that the activities' buttons come first.
struct DockPvorq final : Dock {
    DockPvorq() : Dock("ui_pvorq", "pvorq_btn", Position::Left, 99, true) {}
};

REEF_COMPONENT(PvorqBtn);
REEF_COMPONENT(DockPvorq);

}  // namespace reef
