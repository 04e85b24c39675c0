#pragma once

#include <array>
#include <string>

#include "ui/windows/window_base.h"

namespace reef {

class Toggle;

/// The cannon screen: one tab at a time under the window's anchor, chosen by the tabs along its top.
class Equip final : public WindowBase {
public:
    static void Describe(Members<Equip>& m);

    /// Once: the lobby's cannon button and the battle's entries open it.
    static void Open();

    /// Open on the forge's tab next time, once the cannon may be forged.
    static inline bool showForge = false;
    /// "翅膀" opens the wing tab next time.
    static inline std::string showTap;

    void OnBtnForge();
    void OnBtnChangeGun();
    void OnBtnWing();
    void OnBtnClose();

    Ref<Toggle> btnForge, btnChangeGun, btnWing;

private:
    enum class Tab { Forge, ChangeGun, Wing };

    void OnStart() override;
    void Choose(Tab tab);
    void ShowChosen();

    std::array<Ref<Toggle>, 3> tabs;
    ObjectRef content;
    Tab shown = Tab::ChangeGun;
};

}  // namespace reef
