// What scripts may ask of the screen and the input.

#include "engine/base/members.h"
#include "engine/render/input.h"
#include "engine/render/screen.h"

namespace reef {

REEF_EXPOSE(Screen, s) {
    s.Property("width", &Screen::Width);
    s.Property("height", &Screen::Height);
    s.Function("UiSize", &Screen::UiSize);
}

REEF_EXPOSE(Input, s) {
    s.Function("PointerPosition", &Input::PointerPosition);
    s.Function("PointerHeld", &Input::PointerHeld);
    s.Function("PointerWentDown", &Input::PointerWentDown);
    s.Function("PointerWentUp", &Input::PointerWentUp);
}

}  // namespace reef
