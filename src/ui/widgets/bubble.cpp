/*
 * Shows a text in a bubble that is resized to fit it, then hides the bubble or destroys the object
 * after a delay.
 */
#include "ui/widgets/bubble.h"

#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr float kBubbleMargins = 36;

}  // namespace

REEF_COMPONENT(UIBubble);

void UIBubble::Describe(Members<UIBubble>& m) {
    m.Base<Component>();
    m.Property("text", &UIBubble::GetText, &UIBubble::SetText).NotCloned();
    m.Method("Show", &UIBubble::Show);
}

Text& UIBubble::Label() const { return *Bubble()->Child(0)->GetComponent<Text>(); }

const std::string& UIBubble::GetText() const { return Label().GetText(); }

void UIBubble::SetText(const std::string& text) {
    Label().SetText(text);
    // The text must be set first, because the width is measured from it. A label 100 wide makes
    // the bubble 136; the height stays.
    Bubble()->SetSize({Label().PreferredWidth() + kBubbleMargins, Bubble()->Size().y});
}

void UIBubble::Show(const std::string& text, float delay, bool destroy) {
    Bubble()->SetActive(true);
    SetText(text);
    if (destroy) return Destroy(Object(), delay);
    // Without this, the hide of an earlier call would cut the new text short.
    CancelCall(&UIBubble::Hide);
    CallAfter(delay, &UIBubble::Hide);
}

}  // namespace reef
