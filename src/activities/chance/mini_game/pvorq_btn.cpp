// The lobby's button for our sibling game: it opens that game's window, which tells what it is.

#include "core/audio/audio.h"
#include "ui/windows/ui_popup.h"

namespace reef {

class PvorqBtn final : public Component {
public:
    static void Describe(Members<PvorqBtn>& m) { m.Method("OnBtnVIP", &PvorqBtn::OnBtnVIP); }

private:
    void OnBtnVIP() {
        Audio::PlayEffect("common_click");
        UIPopup::Load("ui_pvorq", "pvorq_main", false);
    }
};

REEF_COMPONENT(PvorqBtn);

}  // namespace reef
