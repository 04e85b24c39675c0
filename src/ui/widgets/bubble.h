#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class Text;

/// A speech bubble as wide as its text. Its first child is the bubble, and that one's first child the label.
class UIBubble final : public Component {
public:
    static void Describe(Members<UIBubble>& m);

    const std::string& GetText() const;
    void SetText(const std::string& text);
    /// After the delay the bubble hides, or with `destroy` the whole object goes.
    void Show(const std::string& text, float delay, bool destroy = false);

private:
    ObjectRef Bubble() const { return Object().Child(0); }
    Text& Label() const;
    void Hide() { Bubble()->SetActive(false); }
};

}  // namespace reef
