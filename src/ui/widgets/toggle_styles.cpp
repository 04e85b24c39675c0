/*
 * Restyles the labels of toggles as they are switched on and off. Refresh goes through the direct
 * children and subscribes to each toggle, so it has to run once the children exist. One group
 * changes colour and size, the other the font.
 */
#include "ui/widgets/toggle_styles.h"

#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace reef {

REEF_COMPONENT(UIToggleGroup);
REEF_COMPONENT(UIToggleGroupFnt);

void UIToggleGroup::Describe(Members<UIToggleGroup>& m) {
    m.Base<Component>();
    REEF_FIELDS(UIToggleGroup, normal, select, normalFontSize, selectFontSize);
    m.Method("Refresh", &UIToggleGroup::Refresh);
}

void UIToggleGroup::Refresh() {
    // Every direct child needs a Toggle, and a Text on or below it; both are used without a test.
    for (const SceneObject* child : Object().Children()) {
        const Ref<Toggle> toggle = child->GetComponent<Toggle>();
        const auto style = [this, label = child->GetComponentInChildren<Text>(true)](bool on) {
            label->SetColor(on ? select : normal);
            // A size of 0 leaves the label's font size alone.
            if (const int size = on ? selectFontSize : normalFontSize; size > 0) label->SetFontSize(float(size));
        };
        toggle->onValueChanged.Add(this, style);
        // The signal reports changes, so the present state is applied by hand.
        style(toggle->IsOn());
    }
}

void UIToggleGroupFnt::Describe(Members<UIToggleGroupFnt>& m) {
    m.Base<Component>();
    REEF_FIELDS(UIToggleGroupFnt, normal, select);
    m.Method("Refresh", &UIToggleGroupFnt::Refresh);
}

void UIToggleGroupFnt::Refresh() {
    for (const SceneObject* child : Object().Children()) {
        const Ref<Toggle> toggle = child->GetComponent<Toggle>();
        toggle->onValueChanged.Add(this, [this, toggle](bool on) {
            // The parts are looked up at each change, and only direct children named "Text" get
            // the font.
            for (const SceneObject* part : toggle->Object().Children())
                if (part->Name() == "Text") part->GetComponent<Text>()->SetFont(on ? select : normal);
        });
    }
}

}  // namespace reef
