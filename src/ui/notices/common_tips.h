#pragma once

#include <string>

#include "engine/widgets/pointer.h"

namespace reef {

class Text;

/// The scene's one hint bubble, which explains whatever CommonTipsPointer is pressed.
class CommonTips final : public Component {
public:
    static void Describe(Members<CommonTips>& m);

    ObjectRef view;
    Ref<Text> title, desc;
    /// False while the bubble waits for the next press to go.
    bool autoHide = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnShow(const Args& args);
    void OnHide() { view->SetActive(false); }
};

/// Makes a pressed element show the hint bubble: while it is held, or without `autoHide` until the next press.
class CommonTipsPointer final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Members<CommonTipsPointer>& m);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Texts or language keys.
    std::string title, desc;
    bool autoHide = true;
};

}  // namespace reef
