#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/text/font.h"

namespace reef {

class Text;
class ToggleGroup;

/// A check box, a radio button or a tab.
class Toggle : public Control, public PointerClickHandler {
public:
    static void Describe(Members<Toggle>& m);

    Toggle() { pressedBrightness = kPressedBrightness; }

    bool IsOn() const { return isOn; }
    /// A change switches the rest of the group off, and then tells the listeners.
    void SetOn(bool on) { Switch(on, true); }
    void SetOnWithoutNotify(bool on) { Switch(on, false); }

    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> onValueChanged;
    /// Every tap, also on the one that is on already.
    Signal<> onClick;
    /// When unset, the group on the parent, if there is one.
    Ref<ToggleGroup> group;
    /// Objects that are active only while it is on.
    ObjectRef mark, page;
    /// The caption takes one of the fonts, where they are set.
    Ref<Text> label;
    FontPtr onFont, offFont;

protected:
    void OnEnable() override;

private:
    Ref<ToggleGroup> JoinGroup();
    void Switch(bool on, bool notify);
    void ShowState();

    bool isOn = false;
};

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    static void Describe(Members<ToggleGroup>& m);

    Ref<Toggle> ActiveToggle() const;

    /// Whether a click may switch off the one that is on.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace reef
