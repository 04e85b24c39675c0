#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/text/text_editor.h"

namespace reef {

class Text;
class TextCursor;
struct InputEvent;

/// What a field lets the player type. A password is shown masked and cannot be copied.
enum class InputType { Standard, Digits, Alphanumeric, Password };
REEF_ENUM(InputType, "standard", "digits", "alphanumeric", "password");

/// An editable text, shown in `label`: one line that scrolls, or with `multiline` a paragraph that wraps.
class InputField : public Control, public DragHandler {
public:
    static void Describe(Members<InputField>& m);

    const std::string& GetText() const { return text; }
    /// Filtered and limited like typing. A change tells the listeners.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    InputType GetInputType() const { return inputType; }
    void SetInputType(InputType type);

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

    Signal<std::string> onValueChanged;
    /// When it loses the focus, and before that for Enter.
    Signal<std::string> onEndEdit, onSubmit;
    Ref<Text> label;
    /// Active while the field is empty.
    ObjectRef placeholder;
    /// In UTF-16 units, as the server counts; 0 for none.
    int characterLimit = 0;
    bool multiline = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Handle(const InputEvent& event);
    void HandleKey(const InputEvent& event);
    void Type(std::string_view typed);
    void MoveCaretTo(Vec2 screen, bool extend);
    void MoveCaretByLines(int lines, bool extend);
    void FocusNext(int direction);
    /// Shows what the editor holds now, and tells the listeners when that is new.
    void Commit(bool notify);
    void ShowText();
    void ShowCursor();

    std::string text, composition;
    TextEditor editor;
    InputType inputType = InputType::Standard;
    Ref<TextCursor> cursor;
    int64_t focusFrame = -1;
    double blinkStart = 0;
};

}  // namespace reef
