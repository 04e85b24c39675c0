#pragma once

#include "battle/engine/input/touch_engine.h"

namespace reef {

/// Makes a touch on the sea call `dismiss` while the listener is enabled. The touch goes on to the cannon.
inline void DismissOnTouch(TouchListener& listener, Callback<void()> dismiss) {
    listener.onTouchBegin = {&listener, [dismiss](Vec2) {
                                 dismiss();
                                 return false;
                             }};
    TouchEngine::Add(listener);
}

}  // namespace reef
