/*
 * Asks the player a question and runs the callbacks that belong to the answer. The Show forms
 * build on one another down to Ask, which sets the text and adds the callbacks, and then adjust
 * the buttons and labels they need. OK and Cancel go through Answer, which closes the box before
 * it runs anything. Closing without an answer drops those callbacks, while the one for destruction
 * still runs.
 */
#include "ui/notices/message_box.h"

#include "config/texts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

const Vec2 kLoneOkPosition{0, -60};

/// Scripts have one Show, whose form follows from its arguments.
void ShowFromScript(MessageBox& box, const Value& a, const Value& b, const Value& c, const Value& d, const Value& e,
                    const Value& f) {
    // The first argument that is a text picks the form: (text), (ok, text) or (ok, cancel, text)
    // with optional labels. If none of the first three is a text, the third is the toggle's
    // callback and the fourth the text. Each test relies on the ones before it having failed.
    const auto isText = [](const Value& value) { return value.GetKind() == Value::Kind::Text; };
    if (isText(a)) return box.Show(a.String());
    const auto ok = a.As<MessageCallback>();
    if (isText(b)) return box.Show(ok, b.String());
    const auto cancel = b.As<MessageCallback>();
    if (!isText(c)) return box.Show(ok, cancel, c.As<MessageCallback2>(), d.String());
    if (d.IsNull()) return box.Show(ok, cancel, c.String());
    box.Show(ok, cancel, c.String(), d.String(), e.String(), !f.IsNull() && f.Bool());
}

}  // namespace

REEF_COMPONENT(MessageBox);

Ref<MessageBox> MessageBox::_messageBox;

void MessageBox::Describe(Members<MessageBox>& m) {
    m.Base<WindowBase>();
    m.Field("tips", &MessageBox::tips);
    m.Field("tips2", &MessageBox::tips2);
    m.Field("btnOk", &MessageBox::btnOk);
    m.Field("btnOkText", &MessageBox::btnOkText);
    m.Field("btnCancel", &MessageBox::btnCancel);
    m.Field("btnCancelText", &MessageBox::btnCancelText);
    m.Field("toggle", &MessageBox::toggle);
    m.Field("closeButton", &MessageBox::closeButton);
    m.Field("dontPromptAgainGo", &MessageBox::dontPromptAgainGo);
    m.Method("Show", &ShowFromScript);
    m.Method("ShowWithChangeBtnText", &MessageBox::ShowWithChangeBtnText);
    // ShowWithDestroy is overloaded, so a bare member pointer would be ambiguous. The two entries
    // differ in their number of arguments.
    m.Method(
        "ShowWithDestroy", +[](MessageBox& box, MessageCallback ok, std::string text, MessageCallback gone) {
            box.ShowWithDestroy(ok, text, gone);
        });
    m.Method(
        "ShowWithDestroy", +[](MessageBox& box, MessageCallback ok, MessageCallback cancel, std::string text,
                               MessageCallback gone) { box.ShowWithDestroy(ok, cancel, text, gone); });
    m.Method("OnbtnOk", &MessageBox::OnbtnOk);
    m.Method("OnbtnCancel", &MessageBox::OnbtnCancel);
    m.Method("OnBtnClose", &MessageBox::OnBtnClose);
}

Ref<MessageBox> MessageBox::Inst() {
    const Ref<MessageBox> box = UIPopup::Load<MessageBox>("ui_base", "message_box", false);
    // A failed load returns an empty reference and leaves _messageBox at the box before.
    if (box) _messageBox = box;
    return box;
}

void MessageBox::Show(const std::string& text) { Show(nullptr, text); }

void MessageBox::Show(MessageCallback ok, const std::string& text) {
    Show(std::move(ok), nullptr, text);
    btnOk->Object().SetLocalPosition(kLoneOkPosition);
    btnCancel->Object().SetActive(false);
}

void MessageBox::Show(MessageCallback ok, MessageCallback cancel, const std::string& text) {
    Ask(std::move(ok), std::move(cancel), text);
    dontPromptAgainGo->SetActive(false);
}

void MessageBox::Show(MessageCallback ok, MessageCallback cancel, const std::string& text, const std::string& textOk,
                      const std::string& textCancel, bool showClose) {
    ShowWithChangeBtnText(std::move(ok), std::move(cancel), text, textOk);
    btnCancelText->SetText(textCancel);
    // Without showClose the button stays as the template has it.
    if (showClose) closeButton->SetActive(true);
}

void MessageBox::Show(MessageCallback ok, MessageCallback cancel, MessageCallback2 toggled, const std::string& text) {
    // Calls Ask directly, since the Show with two callbacks and a text would hide
    // dontPromptAgainGo.
    Ask(std::move(ok), std::move(cancel), text);
    _callback3.Add(std::move(toggled));
    tips2->SetText(Config::Str("string_buzaitishi"));
}

void MessageBox::ShowWithChangeBtnText(MessageCallback ok, MessageCallback cancel, const std::string& text,
                                       const std::string& textOk) {
    Show(std::move(ok), std::move(cancel), text);
    btnOkText->SetText(textOk);
}

void MessageBox::ShowWithDestroy(MessageCallback ok, const std::string& text, MessageCallback destroyed) {
    _destroyCallback = std::move(destroyed);
    Show(std::move(ok), text);
}

void MessageBox::ShowWithDestroy(MessageCallback ok, MessageCallback cancel, const std::string& text,
                                 MessageCallback destroyed) {
    _destroyCallback = std::move(destroyed);
    Show(std::move(ok), std::move(cancel), text);
}

void MessageBox::Ask(MessageCallback ok, MessageCallback cancel, const std::string& text) {
    // Added to what is there, not put in its place: after a second Show on the same box, one press
    // would run the callbacks of both.
    _callback1.Add(std::move(ok));
    _callback2.Add(std::move(cancel));
    tips->SetText(text);
}

void MessageBox::OnbtnOk() { Answer(_callback1); }

void MessageBox::OnbtnCancel() { Answer(_callback2); }

// Takes the signal by value, because OnBtnClose clears the member it came from and a reference
// would be empty when emitted. The toggle's callbacks are copied for the same reason, and they run
// after OK and Cancel alike.
void MessageBox::Answer(Signal<> answer) {
    const Signal<bool> toggled = _callback3;
    const bool dontPromptAgain = toggle->IsOn();
    // Closed first, so that a callback that fails cannot leave the player behind a box that never goes.
    OnBtnClose();
    answer.Emit();
    toggled.Emit(dontPromptAgain);
}

void MessageBox::OnBtnClose() {
    // The object lives on until the end of the frame, so clearing these keeps a second press
    // within it from answering again.
    _callback1.Clear();
    _callback2.Clear();
    _callback3.Clear();
    Destroy(Object());
}

void MessageBox::OnDestroy() {
    // The box's back-key entry goes with it, so that the key reaches the window under it at once.
    WindowBase::OnDestroy();
    // Runs after the answer's callbacks, because Destroy waits for the end of the frame.
    _destroyCallback();
}

// Each read from a script calls Inst and so opens another box: read it once and keep the result.
REEF_EXPOSE(MessageBox, s) { s.Property("Inst", &MessageBox::Inst); }

}  // namespace reef
