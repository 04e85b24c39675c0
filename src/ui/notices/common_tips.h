#pragma once

#include <string>
#include <string_view>

#include "core/events/listening_component.h"
#include "engine/widgets/pointer.h"

namespace reef {

class Text;

/// The two bus events of one kind of hint bubble.
struct TipsEvents {
    std::string_view show, hide;
};

/// A screen's one hint bubble, which explains whatever its pointer is pressed.
class TipsBubble : public ListeningComponent {
public:
    static void Describe(Members<TipsBubble>& m);

    ObjectRef view;
    Ref<Text> title, desc;
    /// False while the bubble waits for the next press to go.
    bool autoHide = true;

protected:
    explicit TipsBubble(TipsEvents events) : events(events) {}
    /// Puts the bubble at the pressed place: grown to its words and kept on the screen.
    virtual void Place(Vec3 at);

private:
    void OnEnable() override;
    void Update() override;
    void OnShow(const Args& args);
    void OnHide() { view->SetActive(false); }

    TipsEvents events;
};

/// Makes a pressed element show its bubble: while it is held, or without `autoHide` until the next press.
class TipsPointer : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Members<TipsPointer>& m);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Texts or language keys.
    std::string title, desc;
    bool autoHide = true;

protected:
    explicit TipsPointer(TipsEvents events) : events(events) {}

private:
    TipsEvents events;
};

/// The bubble of the shell's screens, with the template ui/base/common_tips.
class CommonTips final : public TipsBubble {
public:
    static void Describe(Members<CommonTips>& m) { m.Base<TipsBubble>(); }
    CommonTips();
};

class CommonTipsPointer final : public TipsPointer {
public:
    static void Describe(Members<CommonTipsPointer>& m) { m.Base<TipsPointer>(); }
    CommonTipsPointer();
};

/// The bubble of the activities, the store and the games, with the template ui/base/activity_tips.
class ActivityTips final : public TipsBubble {
public:
    static void Describe(Members<ActivityTips>& m) { m.Base<TipsBubble>(); }
    ActivityTips();
};

class ActivityTipsPointer final : public TipsPointer {
public:
    static void Describe(Members<ActivityTipsPointer>& m) { m.Base<TipsPointer>(); }
    ActivityTipsPointer();
};

}  // namespace reef
