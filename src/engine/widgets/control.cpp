/*
 * Tracks whether a control is enabled, pressed and under the pointer, and passes the resulting
 * look to the graphics inside it. Each handler changes its flags and then calls ShowLook, which
 * works out the look from all of them. The sound player is one callback shared by all controls.
 */
#include "engine/widgets/control.h"

#include "engine/render/canvas.h"
#include "engine/widgets/graphic.h"

namespace reef {
namespace {

// A static inside a function is made on first use, so it does not depend on the order in which
// files initialise their globals.
Callback<void(const std::string&)>& SoundPlayer() {
    static Callback<void(const std::string&)> player;
    return player;
}

/// Stops at nested controls, which keep a look of their own.
void Spread(const SceneObject& object, const ControlLook& look) {
    if (const auto graphic = object.GetComponent<Graphic>()) graphic->SetControlLook(look);
    for (const SceneObject* child : object.Children()) {
        if (!child->GetComponent<Control>()) Spread(*child, look);
    }
}

}  // namespace

void Control::Describe(Members<Control>& m) {
    m.Base<Component>();
    m.Property("interactable", &Control::Interactable, &Control::SetInteractable);
    m.Field("sound", &Control::sound).Names("sound");
    m.Field("pressedScale", &Control::pressedScale);
    m.Field("pressedBrightness", &Control::pressedBrightness);
    m.Field("greyWhenDisabled", &Control::greyWhenDisabled);
}

void Control::SetSoundPlayer(Callback<void(const std::string&)> player) { SoundPlayer() = std::move(player); }

void Control::PlaySound() const {
    if (!sound.empty()) SoundPlayer()(sound);
}

void Control::SetInteractable(bool value) {
    // Setting the value it already has does no work.
    if (std::exchange(interactable, value) != value) ShowLook();
}

bool Control::TakesInput() const {
    for (ObjectRef object = Object(); object; object = object->Parent()) {
        // One enabled group that is not interactable, at any height, blocks input; a disabled
        // group has no say.
        const auto group = object->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return interactable && Running();
}

void Control::OnEnable() {
    // Until here ShowLook does nothing, so fields can be set without touching any graphics.
    setUp = true;
    ShowLook();
}

void Control::OnDisable() {
    pressed = false;
    ShowLook();
}

void Control::OnPointerDown(const PointerEvent&) {
    // A press that begins while input is refused does not count, even if the control becomes
    // interactable before the release.
    pressed = inside = TakesInput();
    ShowLook();
}

void Control::OnPointerUp(const PointerEvent&) {
    pressed = false;
    ShowLook();
}

void Control::OnPointerEnter(const PointerEvent&) {
    inside = true;
    ShowLook();
}

void Control::OnPointerExit(const PointerEvent&) {
    // `pressed` stays set, so sliding off lifts the pressed look and sliding back restores it.
    inside = false;
    ShowLook();
}

void Control::ShowLook() {
    if (!setUp) return;
    const bool down = pressed && inside && interactable;
    const bool plain = interactable && !down;
    // Only plain after plain is skipped. Going from pressed to grey leaves `plain` false both
    // times and must still reach the graphics.
    if (std::exchange(looksPlain, plain) && plain) return;
    Spread(Object(), down ? ControlLook{pressedBrightness, false, pressedScale, Object()}
                          : ControlLook{.grey = !interactable && greyWhenDisabled});
}

}  // namespace reef
