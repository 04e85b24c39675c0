#pragma once

#include <deque>
#include <string>

#include "core/events/listening_component.h"

namespace reef {

class Text;

/// The marquee: it scrolls the texts of "red_led" events across a strip, one after another.
class LedView final : public ListeningComponent {
public:
    /// Starts the next text unless one is running.
    void Show();

    /// Two broadcasts come as whole sentences, and are taken apart so that the language table can rephrase them.
    static std::string Translate(const std::string& text);

private:
    void OnEnable() override;
    void OnLed(const Args& args);
    void OnScrolled();

    ObjectRef led;
    Ref<Text> label;
    std::deque<std::string> messages;
};

}  // namespace reef
