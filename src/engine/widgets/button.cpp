#include "engine/widgets/button.h"

namespace reef {

REEF_COMPONENT(Button);

void Button::Describe(Members<Button>& m) {
    m.Base<Control>();
    m.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!TakesInput()) return;
    PlaySound();
    onClick.Emit();
}

}  // namespace reef
