#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace reef {

/// The keys that mean something to the game. Escape is the back key; the last four are the Ctrl shortcuts.
enum class Key {
    None,
    Escape,
    Enter,
    Tab,
    Space,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste
};

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,         ///< `text` was typed or committed by the input method
        Composition,  ///< `text` is what the input method has so far; empty when it is done
        FocusGained,
        FocusLost,
        Paused,  ///< the window was minimised
        Resumed,
        Quit,
    };

    Kind kind = Kind::PointerMove;
    /// Pointer events: screen pixels from the bottom left. Wheel: notches, positive to the right and up.
    Vec2 position{0};
    Key key = Key::None;
    bool shift = false;
    /// A KeyDown that comes from holding the key.
    bool repeat = false;
    std::string text;
};

/// The frame's input. The held mouse is the one finger.
namespace Input {

/// Queues an event for the coming frames. The window and scripted play both come in here.
void Post(InputEvent event);

/// Takes in what was posted. A frame sees at most one press or release of the pointer, so that the quickest tap is
/// still held for a frame; what follows waits for the next.
void BeginFrame();

/// This frame's events in order.
std::span<const InputEvent> Events();
bool Happened(InputEvent::Kind kind);

/// Screen pixels from the bottom left.
Vec2 PointerPosition();
bool PointerHeld();
bool PointerWentDown();
bool PointerWentUp();
Vec2 Wheel();

/// Pressed in this frame; repeats do not count.
bool KeyWentDown(Key key);
bool KeyWentUp(Key key);

/// Text events come only between these two. The input method shows its candidates beside `field` (screen pixels).
void StartTextInput(Rect field);
void StopTextInput();
const std::string& Composition();

std::string Clipboard();
void SetClipboard(std::string_view text);

}  // namespace Input
}  // namespace reef
