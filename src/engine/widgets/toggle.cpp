/*
 * Keeps an on/off state, shows it through a mark, a page and a label's font, and lets toggles in a
 * group switch each other off. Toggles enter their group's list through JoinGroup, which runs
 * again before each use of the list. Switch is where a change of state spreads to the group and is
 * announced.
 */
#include "engine/widgets/toggle.h"

#include "engine/widgets/text.h"

namespace reef {

REEF_COMPONENT(Toggle);
REEF_COMPONENT(ToggleGroup);

void Toggle::Describe(Members<Toggle>& m) {
    m.Base<Control>();
    m.Property(
        "isOn", &Toggle::IsOn, +[](Toggle& self, bool on) {
            // Before set-up the value is just stored, and OnEnable shows it later.
            if (self.IsSetUp()) return self.SetOn(on);
            self.isOn = on;
        });
    m.Field("onValueChanged", &Toggle::onValueChanged);
    m.Field("onClick", &Toggle::onClick);
    m.Field("group", &Toggle::group);
    m.Field("mark", &Toggle::mark);
    m.Field("page", &Toggle::page);
    m.Field("label", &Toggle::label);
    m.Field("onFont", &Toggle::onFont);
    m.Field("offFont", &Toggle::offFont);
    m.Method("SetOnWithoutNotify", &Toggle::SetOnWithoutNotify);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    // A copy of the chosen toggle gives way to it.
    if (const auto joined = JoinGroup(); joined && isOn) isOn = joined->ActiveToggle() == Ref<Toggle>(this);
    ShowState();
}

Ref<ToggleGroup> Toggle::JoinGroup() {
    const ObjectRef parent = Object().Parent();
    const Ref<ToggleGroup> joined = group || !parent ? group : parent->GetComponent<ToggleGroup>();
    if (!joined) return nullptr;
    auto& members = joined->toggles;
    // Emptied references are dropped here, and the search below keeps a toggle from being listed
    // twice.
    std::erase(members, nullptr);
    if (std::ranges::find(members, Ref<Toggle>(this)) == members.end()) members.push_back(this);
    return joined;
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!TakesInput()) return;
    PlaySound();
    const auto joined = JoinGroup();
    const Ref<Toggle> self = this;
    // A click on the lit toggle of a group leaves it on unless allowSwitchOff is set, yet onClick
    // is still sent.
    if (!isOn || !joined || joined->allowSwitchOff) SetOn(!isOn);
    if (self) onClick.Emit();
}

void Toggle::Switch(bool on, bool notify) {
    // The new state is stored before anything else runs, so a repeated call with the same value
    // ends here.
    if (std::exchange(isOn, on) == on) return;
    const Ref<Toggle> self = this;
    if (const auto joined = JoinGroup(); joined && on) {
        // The loop runs over a copy, because switching another toggle calls its JoinGroup, which
        // may alter the list. The others go off, and notify, before this one does.
        for (const Ref<Toggle>& other : std::vector(joined->toggles)) {
            if (other && other != self) other->Switch(false, notify);
        }
    }
    if (self) ShowState();
    if (self && notify) onValueChanged.Emit(isOn);
}

void Toggle::ShowState() {
    if (mark) mark->SetActive(isOn);
    if (const FontPtr& font = isOn ? onFont : offFont; font && label) label->SetFont(font);
    if (page) page->SetActive(isOn);
}

void ToggleGroup::Describe(Members<ToggleGroup>& m) {
    m.Base<Component>();
    m.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    m.Method("ActiveToggle", &ToggleGroup::ActiveToggle);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found =
        std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found == toggles.end() ? nullptr : *found;
}

}  // namespace reef
