#pragma once

#include <string>
#include <string_view>

#include "ui/windows/window_base.h"

namespace reef {

class InputField;
class Text;

/// The rename window: the new name, a random one on request, and what the change costs.
class ChangeName final : public WindowBase {
public:
    static void Describe(Members<ChangeName>& m);

    /// The first rename costs nothing; the hot-update module may say so too.
    void SetIsFree(bool free);
    void OnBtnRandom();
    void OnBtnConfirm();

    /// An ideograph counts two, anything else one.
    static int GetNameLength(std::string_view name);
    /// The widest name that may be sent is one less.
    static constexpr int kWidestName = 15;

    Ref<InputField> userName;
    Ref<Text> textTip;
    std::string nameStr;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnNameChanged(const Args& args);
};

}  // namespace reef
