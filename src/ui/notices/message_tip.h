#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class Animator;
class Image;
class Text;

/// The shared toast: `MessageTip::Inst()->Show(Config::Str("string_saved"), 2)`.
class MessageTip final : public Component {
public:
    static void Describe(Members<MessageTip>& m);

    /// The toast that is up, or else a new one.
    static Ref<MessageTip> Inst();
    /// The toast that is up, if one is.
    static Ref<MessageTip> Shown();

    /// Above the middle of the screen; over a reward popup, in the strip under the top edge, clear of its ribbon.
    void Place();

    /// A toast that is up gets the new text, and goes at the earliest of its times.
    void Show(const std::string& text, float seconds = 2);

    Ref<Image> bg;
    Ref<Text> textTips;
};

/// The battle's toast, over the own seat or near the centre. Several may be up at once.
class MessageTip2 final : public Component {
public:
    enum class MessageTypes { skill, center, wing, cannonTitle };

    static void Describe(Members<MessageTip2>& m);

    /// A new toast each time.
    static Ref<MessageTip2> Inst();

    void Show(const std::string& text, MessageTypes type = MessageTypes::skill);

    Ref<Image> bg;
    Ref<Text> textTips;
    Ref<Animator> animator;
};

REEF_ENUM(MessageTip2::MessageTypes, "skill", "center", "wing", "cannonTitle");

}  // namespace reef
