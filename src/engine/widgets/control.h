#pragma once

#include "engine/base/signal.h"
#include "engine/widgets/pointer.h"

namespace reef {

/// The base of what the player operates. It darkens and shrinks the graphics inside it while it is pressed, and greys
/// them while it is not interactable. A subclass that overrides a step or a handler calls its base's.
class Control : public Component,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerEnterHandler,
                public PointerExitHandler {
public:
    static void Describe(Members<Control>& m);

    /// The game's way to play a sound by name.
    static void SetSoundPlayer(Callback<void(const std::string&)> player);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// Played by a click on a button or toggle; empty for silence.
    std::string sound = "common_click";
    float pressedScale = 1, pressedBrightness = 1;
    bool greyWhenDisabled = true;

protected:
    static constexpr float kPressedBrightness = 0.85f;

    void OnEnable() override;
    void OnDisable() override;

    /// Running and interactable, and so is every group above.
    bool TakesInput() const;
    void PlaySound() const;
    /// False while a template or a deep copy is still setting the fields, which is no change to tell listeners of.
    bool IsSetUp() const { return setUp; }

private:
    void ShowLook();

    bool interactable = true, pressed = false, inside = false, setUp = false, looksPlain = true;
};

}  // namespace reef
