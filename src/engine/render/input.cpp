/*
 * Turns posted input into one steady picture per frame. Post fills a queue; BeginFrame moves a
 * share of it through Take, which updates the pointer, the held state and the composition and
 * appends to the frame's events. The queries read that state until the next BeginFrame, which also
 * ends the life of the span from Events. Text input and the clipboard go to SDL when there is a
 * real window.
 */
#include "engine/render/input.h"

#include <algorithm>
#include <vector>

#include <SDL.h>

#include "engine/render/display.h"
#include "engine/render/screen.h"

namespace reef::Input {
namespace {

using Kind = InputEvent::Kind;

/// Room for a busy frame, so that moving the mouse allocates nothing.
constexpr size_t kUsualEvents = 64;

std::vector<InputEvent> posted, events;
Vec2 pointer{0};
bool held = false;
std::string composition;
/// Stands in for the desktop's clipboard when there is no desktop.
std::string ownClipboard;

bool HasWindow() { return Display::Current() && !Display::Current()->IsOffscreen(); }

bool IsPressOrRelease(const InputEvent& event) {
    return event.kind == Kind::PointerDown || event.kind == Kind::PointerUp;
}

void Take(InputEvent& event) {
    if (IsPressOrRelease(event)) {
        const bool down = event.kind == Kind::PointerDown;
        // A press while held, or a release while not, leaves the position and the events
        // untouched, so the accepted ones alternate.
        if (down == held) return;  // such as the release of the click that brought the window forward
        held = down;
    }
    if (IsPressOrRelease(event) || event.kind == Kind::PointerMove) pointer = event.position;
    if (event.kind == Kind::Composition) composition = event.text;
    if (event.kind == Kind::Text) composition.clear();
    events.push_back(std::move(event));
}

// Both directions of a key can be true in one frame, since key events do not end a frame's share.
bool KeyDid(Kind kind, Key key) {
    return std::any_of(events.begin(), events.end(), [&](const InputEvent& event) {
        return event.kind == kind && event.key == key && !event.repeat;
    });
}

}  // namespace

void Post(InputEvent event) { posted.push_back(std::move(event)); }

// Down, Move, Up, Move posted together take three frames: Down; then Move and Up; then the last
// Move. A press or release that Take drops ends the share too.
void BeginFrame() {
    posted.reserve(kUsualEvents);
    events.reserve(kUsualEvents);
    events.clear();
    auto next = posted.begin();
    while (next != posted.end()) {
        const bool last = IsPressOrRelease(*next);
        Take(*next++);
        if (last) break;
    }
    posted.erase(posted.begin(), next);
}

std::span<const InputEvent> Events() { return events; }

bool Happened(Kind kind) {
    return std::any_of(events.begin(), events.end(), [&](const InputEvent& event) { return event.kind == kind; });
}

Vec2 PointerPosition() { return pointer; }

bool PointerHeld() { return held; }

bool PointerWentDown() { return Happened(Kind::PointerDown); }

bool PointerWentUp() { return Happened(Kind::PointerUp); }

Vec2 Wheel() {
    Vec2 sum(0);
    for (const InputEvent& event : events)
        if (event.kind == Kind::Wheel) sum += event.position;
    return sum;
}

bool KeyWentDown(Key key) { return KeyDid(Kind::KeyDown, key); }

bool KeyWentUp(Key key) { return KeyDid(Kind::KeyUp, key); }

// SDL wants window points from the top left. With a screen 1080 high, two pixels a point and a
// field from (100, 200) to (500, 260), the corner is (100, 1080 - 260) / 2 = (50, 410) and the
// size (200, 30).
void StartTextInput(Rect field) {
    if (!HasWindow()) return;
    const Vec2 scale = Display::Current()->PixelsPerPoint();
    const glm::ivec2 corner(Vec2(field.min.x, Screen::Height() - field.max.y) / scale), size(field.Size() / scale);
    SDL_Rect rect{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void StopTextInput() {
    composition.clear();
    if (HasWindow()) SDL_StopTextInput();
}

const std::string& Composition() { return composition; }

std::string Clipboard() {
    if (!HasWindow()) return ownClipboard;
    // SDL hands over a buffer that must go back through SDL_free, hence the deleter.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(std::string_view text) {
    // The copy also gives SDL the terminating zero that a string_view need not have.
    ownClipboard = text;
    if (HasWindow()) SDL_SetClipboardText(ownClipboard.c_str());
}

}  // namespace reef::Input
