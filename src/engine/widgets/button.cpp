/*
 * Turns a pointer click, or a call of "Click", into a sound and a signal, provided that the
 * control takes input.
 */
#include "engine/widgets/button.h"

namespace reef {

REEF_COMPONENT(Button);

void Button::Describe(Members<Button>& m) {
    m.Base<Control>();
    m.Field("onClick", &Button::onClick);
    m.Method(
        "Click", +[](Button& self) { self.OnPointerClick({}); });
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!TakesInput()) return;
    PlaySound();
    onClick.Emit();
}

}  // namespace reef
