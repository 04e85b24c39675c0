#include "engine/widgets/input_field.h"
#include "net/requests/account.h"
#include "ui/notices/message_tip.h"
#include "ui/windows/window_base.h"

namespace reef {

/// The window in which the player types a gift code. The answer comes after it has closed.
class CodeView final : public WindowBase {
public:
    static void Describe(Members<CodeView>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(CodeView, input, codeDetail);
        m.Method("OnBtnRedeem", &CodeView::OnBtnRedeem);
    }

private:
    void OnStart() override {
        input->onValueChanged.Add(this, &CodeView::OnTextChanged);
        // The window is there to type a code: the field takes the keys, and shows its caret, from the start.
        input->Focus();
    }

    void OnTextChanged(std::string text) { codeDetail = std::move(text); }

    void OnBtnRedeem() {
        if (codeDetail.empty()) return MessageTip::Inst()->Show("兑换码不可为空");
        NetSender::CodeGift(codeDetail);
        CloseWindow();
    }

    Ref<InputField> input;
    std::string codeDetail;
};

REEF_COMPONENT(CodeView);

}  // namespace reef
