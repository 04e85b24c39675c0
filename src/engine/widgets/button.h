#pragma once

#include "engine/widgets/control.h"

namespace reef {

/// Makes the graphics on and below its object clickable.
class Button : public Control, public PointerClickHandler {
public:
    static void Describe(Members<Button>& m);

    Button() { pressedBrightness = kPressedBrightness; }

    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onClick;
};

}  // namespace reef
