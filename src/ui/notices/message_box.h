#pragma once

#include <string>

#include "engine/base/signal.h"
#include "ui/windows/window_base.h"

namespace reef {

class Button;
class Text;
class Toggle;

using MessageCallback = Callback<void()>;
/// Gets the state of the "do not ask again" toggle.
using MessageCallback2 = Callback<void(bool)>;

/// The modal question. Texts come translated, and any callback may be empty.
///
///     MessageBox::Inst()->Show({this, &Shop::Pay}, nullptr, Config::Str("string_really_buy"));
class MessageBox final : public WindowBase {
public:
    static void Describe(Members<MessageBox>& m);

    /// Opens another box each time: call one Show on it.
    static Ref<MessageBox> Inst();

    // With OK alone.
    void Show(const std::string& text);
    void Show(MessageCallback ok, const std::string& text);
    // With OK and Cancel. The close button and the back key run neither.
    void Show(MessageCallback ok, MessageCallback cancel, const std::string& text);
    void Show(MessageCallback ok, MessageCallback cancel, const std::string& text, const std::string& textOk,
              const std::string& textCancel, bool showClose = false);
    void Show(MessageCallback ok, MessageCallback cancel, MessageCallback2 toggled, const std::string& text);
    void ShowWithChangeBtnText(MessageCallback ok, MessageCallback cancel, const std::string& text,
                               const std::string& textOk);
    // `destroyed` runs however the box goes away.
    void ShowWithDestroy(MessageCallback ok, const std::string& text, MessageCallback destroyed);
    void ShowWithDestroy(MessageCallback ok, MessageCallback cancel, const std::string& text,
                         MessageCallback destroyed);

    void OnbtnOk();
    void OnbtnCancel();
    void OnBtnClose();

    /// The box that was opened last.
    static Ref<MessageBox> _messageBox;

    Ref<Text> tips, tips2, btnOkText, btnCancelText;
    Ref<Button> btnOk, btnCancel;
    Ref<Toggle> toggle;
    ObjectRef closeButton, dontPromptAgainGo;

private:
    void OnDestroy() override;
    void Ask(MessageCallback ok, MessageCallback cancel, const std::string& text);
    void Answer(Signal<> answer);

    Signal<> _callback1, _callback2;
    Signal<bool> _callback3;
    MessageCallback _destroyCallback;
};

}  // namespace reef
