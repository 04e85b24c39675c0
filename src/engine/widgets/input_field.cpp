/*
 * Edits text for the one field that has the focus. Update feeds the frame's input events to
 * Handle, which changes the editor; Commit then encodes the editor's content into `text`,
 * refreshes the label and emits onValueChanged if the text is new. Unfinished input-method text
 * waits in `composition` and is shown at the caret without becoming part of `text`. Signals can
 * run code that destroys the field or moves the focus, so a method that goes on after one checks a
 * Ref to itself first.
 */
#include "engine/widgets/input_field.h"

#include <cmath>

#include "engine/render/input.h"
#include "engine/text/utf.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text/text_cursor.h"

namespace reef {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr char32_t kMask = U'•';
constexpr char32_t kDelete = 0x7F;

Ref<InputField> focused;

bool Allows(InputType type, char32_t code) {
    const bool digit = code >= U'0' && code <= U'9';
    const bool letter = (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
    if (type == InputType::Digits) return digit;
    if (type == InputType::Alphanumeric) return digit || letter;
    // The other types take everything from the space up except Delete, so a pasted newline or tab
    // is dropped.
    return code >= U' ' && code != kDelete;
}

}  // namespace

REEF_COMPONENT(InputField);

void InputField::Describe(Members<InputField>& m) {
    m.Base<Control>();
    m.Field("label", &InputField::label);
    m.Field("placeholder", &InputField::placeholder);
    m.Field("characterLimit", &InputField::characterLimit);
    m.Field("multiline", &InputField::multiline);
    m.Property("inputType", &InputField::inputType, &InputField::SetInputType);
    m.Property(
        "text", &InputField::text, +[](InputField& self, std::string_view value) {
            self.IsSetUp() ? self.SetText(value) : self.SetTextWithoutNotify(value);
        });
    m.Field("onValueChanged", &InputField::onValueChanged);
    m.Field("onEndEdit", &InputField::onEndEdit);
    m.Field("onSubmit", &InputField::onSubmit);
    m.Method("Focus", &InputField::Focus);
    m.Method("Unfocus", &InputField::Unfocus);
}

void InputField::OnEnable() {
    Control::OnEnable();
    if (label) {
        label->SetRichText(false);
        label->SetShrink(false);
        label->SetWrap(multiline);
        cursor = TextCursor::Of(*label);
    }
    ShowText();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

// Compares the results, not the raw value: setting "12a" on a digits field that holds "12" leaves
// "12" and emits nothing.
void InputField::SetText(std::string_view value) {
    const std::string before = text;
    SetTextWithoutNotify(value);
    if (text != before) onValueChanged.Emit(text);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    if (value == text) return;
    // A fresh editor drops the old caret and selection, and leaves the field empty if the filter
    // rejects the whole value.
    editor = {};
    Type(value);
    Commit(false);
}

void InputField::SetInputType(InputType type) {
    inputType = type;
    ShowText();
}

bool InputField::IsFocused() const { return focused.Get() == this; }

void InputField::Focus() {
    // Set before the early return, so that a press on a field that already has the focus is not
    // taken by Update for a press elsewhere.
    focusFrame = Time::Frame();
    const Ref<InputField> self = this;
    // The other field's onEndEdit runs in here and may destroy this field or focus it, hence the
    // checks that follow.
    if (focused && focused != self) focused->Unfocus();
    if (!self || IsFocused() || !TakesInput()) return;
    focused = self;
    const Rect rect = Object().LocalRect();
    Input::StartTextInput({Pointer::LocalToScreen(Object(), rect.min), Pointer::LocalToScreen(Object(), rect.max)});
    ShowText();
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Released first: ShowText then hides the cursor, and a listener that calls Unfocus again
    // returns at once. The signal comes last, because the field may not outlive it.
    focused = nullptr;
    composition.clear();
    Input::StopTextInput();
    ShowText();
    onEndEdit.Emit(text);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    const Ref<InputField> self = this;
    Control::OnPointerDown(event);
    Focus();
    if (self) MoveCaretTo(event.position, false);
}

void InputField::OnDrag(const PointerEvent& event) { MoveCaretTo(event.position, true); }

void InputField::MoveCaretTo(Vec2 screen, bool extend) {
    if (!IsFocused() || !label || !composition.empty()) return;
    if (const auto point = Pointer::ScreenToLocal(label->Object(), screen))
        editor.MoveTo(label->IndexAt(*point), extend);
    ShowCursor();
}

void InputField::Update() {
    if (!IsFocused()) return;
    const bool justFocused = focusFrame == Time::Frame();
    if (!Interactable() || (Input::PointerWentDown() && !justFocused)) return Unfocus();
    // Visible for the first half of the period. ShowCursor restarts the period, so a caret that
    // has just moved shows at once.
    if (cursor) cursor->SetCaretVisible(std::fmod(Time::UnscaledNow() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);

    const Ref<InputField> self = this;
    for (const InputEvent& event : Input::Events()) {
        // An earlier event can end the focus or destroy the field; the rest of the frame's events
        // are then not for it.
        if (focused != self || !self) return;
        // The Tab that brought the focus here must not take it further.
        if (!justFocused || event.key != Key::Tab) Handle(event);
    }
}

void InputField::Handle(const InputEvent& event) {
    // A key pressed during a composition matches no branch here and has no effect, which leaves it
    // to the input method.
    if (event.kind == InputEvent::Kind::KeyDown && composition.empty()) return HandleKey(event);
    if (event.kind == InputEvent::Kind::Text) {
        composition.clear();
        Type(event.text);
        Commit(true);
    } else if (event.kind == InputEvent::Kind::Composition) {
        composition = event.text;
        ShowText();
    }
}

void InputField::HandleKey(const InputEvent& event) {
    // Cases that break go on to Commit, which also redraws a caret that merely moved. Tab, Escape
    // and Enter return instead, as the field may have lost its focus or be gone by then.
    switch (event.key) {
        case Key::Left: editor.Step(-1, event.shift); break;
        case Key::Right: editor.Step(1, event.shift); break;
        case Key::Up: MoveCaretByLines(1, event.shift); break;
        case Key::Down: MoveCaretByLines(-1, event.shift); break;
        case Key::Home: editor.MoveTo(0, event.shift); break;
        case Key::End: editor.MoveTo(editor.Length(), event.shift); break;
        case Key::SelectAll: editor.SelectAll(); break;
        case Key::Backspace: editor.Erase(-1); break;
        case Key::Delete: editor.Erase(1); break;
        case Key::Paste: Type(Input::Clipboard()); break;
        case Key::Copy:
        case Key::Cut:
            if (!editor.HasSelection() || inputType == InputType::Password) break;
            Input::SetClipboard(Utf::Encode(editor.Selection()));
            if (event.key == Key::Cut) editor.Insert({});
            break;
        case Key::Tab: return FocusNext(event.shift ? -1 : 1);
        case Key::Escape: return Unfocus();
        case Key::Enter: {
            const Ref<InputField> self = this;
            onSubmit.Emit(text);
            if (self) Unfocus();
            return;
        }
        case Key::Space:
        case Key::None: return;
    }
    Commit(true);
}

void InputField::Type(std::string_view typed) {
    std::u32string codes = Utf::Decode(typed);
    std::erase_if(codes, [&](char32_t code) { return !Allows(inputType, code); });
    // An empty insert would erase the selection, as Cut does on purpose, so a paste whose
    // characters are all rejected leaves it alone.
    if (!codes.empty()) editor.Insert(codes, characterLimit);
}

void InputField::MoveCaretByLines(int lines, bool extend) {
    if (!label) return;
    const Rect caret = label->CaretAt(editor.Caret());
    // Aims one caret height away from the middle of the caret and lets the label find the index
    // there. y grows upwards, which is why Up passes 1.
    editor.MoveTo(label->IndexAt(caret.Centre() + Vec2(0, caret.Size().y * lines)), extend);
}

/// Among the fields of the nearest ancestor that holds another one.
void InputField::FocusNext(int direction) {
    constexpr int kFarthestAncestor = 3;  // beyond it lie other windows
    ObjectRef form = Object().Parent();
    for (int level = 0; form && level < kFarthestAncestor; form = form->Parent(), ++level) {
        const auto fields = form->GetComponentsInChildren<InputField>();
        if (fields.size() < 2) continue;
        const size_t own = std::ranges::find(fields, Ref<InputField>(this)) - fields.begin();
        // Adding the size first lets -1 wrap: from the first of 3 fields, (0 + 3 - 1) % 3 = 2 is
        // the last.
        return fields[(own + fields.size() + direction) % fields.size()]->Focus();
    }
}

void InputField::Commit(bool notify) {
    const std::string before = std::exchange(text, Utf::Encode(editor.Content()));
    ShowText();
    // Emitted once the label is up to date, and last, since a listener may destroy the field.
    if (notify && text != before) onValueChanged.Emit(text);
}

void InputField::ShowText() {
    std::u32string shown = editor.Content();
    shown.insert(editor.Caret(), Utf::Decode(composition));
    // One mark for each code point, the composition included, so the caret's index still fits the
    // masked text.
    if (inputType == InputType::Password) shown.assign(shown.size(), kMask);
    if (label) label->SetText(Utf::Encode(shown));
    if (placeholder) placeholder->SetActive(shown.empty());
    ShowCursor();
}

void InputField::ShowCursor() {
    if (!cursor || !label) return;
    cursor->SetEnabled(IsFocused());
    if (!IsFocused()) return label->SetScroll(Vec2(0));
    blinkStart = Time::UnscaledNow();
    if (composition.empty())
        return cursor->Show(*label, editor.Caret(), editor.SelectionBegin(), editor.SelectionEnd());
    // With the caret at 3 and two code points composed, the caret shows at 5 and the range from 3
    // to 5 is marked.
    const int end = editor.Caret() + static_cast<int>(Utf::Decode(composition).size());
    cursor->Show(*label, end, editor.Caret(), end);
}

}  // namespace reef
