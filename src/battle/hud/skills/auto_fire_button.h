#pragma once

#include "core/events/listening_component.h"

namespace reef {

void OpenAutoFireWindow();

/// Opens the hot-update module's auto-fire window, and glows while its plan runs.
class UI_AutoFire final : public ListeningComponent {
public:
    static void Describe(Members<UI_AutoFire>& m);

    ObjectRef effect, maskGo, frame;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnClick() { OpenAutoFireWindow(); }
    void OnEventAutoFire(const Args& args);
    void SetIconShown(bool shown);
    void ShowIcon() { SetIconShown(true); }
};

}  // namespace reef
