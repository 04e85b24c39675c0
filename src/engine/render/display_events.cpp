/*
 * Drains SDL's event queue once a frame and posts what it finds as InputEvents, in the order of
 * arrival. Keys, pointer and window changes go through helpers that translate or filter them;
 * text, wheel and quit are posted directly. Window events also update the screen size and ask for
 * a redraw.
 */
#include <SDL.h>

#include "engine/render/display.h"
#include "engine/render/gl/unchanged_frames.h"
#include "engine/render/input.h"
#include "engine/render/screen.h"

namespace reef {
namespace {

using Kind = InputEvent::Kind;

Key KeyOf(const SDL_Keysym& key) {
    // The letters count only as shortcuts; typed text arrives separately, as SDL_TEXTINPUT.
    const auto withControl = [&](Key shortcut) { return key.mod & KMOD_CTRL ? shortcut : Key::None; };
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_a: return withControl(Key::SelectAll);
        case SDLK_c: return withControl(Key::Copy);
        case SDLK_x: return withControl(Key::Cut);
        case SDLK_v: return withControl(Key::Paste);
        default: return Key::None;
    }
}

void OnKey(Display& display, const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym);
    const bool down = event.state == SDL_PRESSED;
    // Alt+Enter is not posted as a key, neither its press nor its release. Repeats are ignored, or
    // holding the keys would flip the screen back and forth.
    if (key == Key::Enter && (event.keysym.mod & KMOD_ALT)) {
        if (down && !event.repeat) display.SetFullScreen(!display.IsFullScreen());
    } else if (key != Key::None) {
        Input::Post({.kind = down ? Kind::KeyDown : Kind::KeyUp,
                     .key = key,
                     .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                     .repeat = event.repeat != 0});
    }
}

void OnPointer(const Display& display, Kind kind, int x, int y) {
    // Aims at the middle of the point, then turns y to count upwards. At 2 pixels per point, (10,
    // 20) becomes (21, 41), and on a screen 640 high y ends as 599.
    const Vec2 pixel = (Vec2(x, y) + 0.5f) * display.PixelsPerPoint();
    Input::Post({.kind = kind, .position = {pixel.x, Screen::Height() - pixel.y}});
}

void OnWindow(const SDL_WindowEvent& event) {
    static bool minimised = false;
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Post({Kind::FocusGained});
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release may go to another window, and a finger must not stay down.
        Input::Post({Kind::PointerUp, Input::PointerPosition()});
        Input::Post({Kind::FocusLost});
    }
    const bool back = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    // Waits for a minimise while shown and for a restore or maximise while minimised, so Paused
    // and Resumed strictly alternate, and maximising a window that is already visible posts
    // nothing.
    if (minimised ? back : event.event == SDL_WINDOWEVENT_MINIMIZED) {
        minimised = !minimised;
        Input::Post({minimised ? Kind::Paused : Kind::Resumed});
    }
}

}  // namespace

void Display::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Input::Post({Kind::Quit}); break;
            case SDL_WINDOWEVENT:
                // Exposed, resized, restored or shown: the window wants its picture again.
                gl::RedrawNextFrame();
                // Done before the next event is taken, because OnPointer flips y by the screen's
                // height.
                FollowSize();
                if (!IsOffscreen()) OnWindow(event.window);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(*this, event.key); break;
            case SDL_MOUSEMOTION: OnPointer(*this, Kind::PointerMove, event.motion.x, event.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                OnPointer(*this, event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                          event.button.x, event.button.y);
                break;
            case SDL_MOUSEWHEEL: Input::Post({Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}}); break;
            case SDL_TEXTINPUT: Input::Post({.kind = Kind::Text, .text = event.text.text}); break;
            case SDL_TEXTEDITING: Input::Post({.kind = Kind::Composition, .text = event.edit.text}); break;
            case SDL_TEXTEDITING_EXT:
                Input::Post({.kind = Kind::Composition, .text = event.editExt.text});
                // SDL leaves this text to the receiver to free, unlike the arrays held inside the
                // two events above; it must outlast the Post.
                SDL_free(event.editExt.text);
                break;
        }
    }
}

}  // namespace reef
