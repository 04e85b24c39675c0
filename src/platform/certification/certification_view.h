#pragma once

#include "engine/scene/component.h"
#include "platform/certification/certificate.h"

namespace reef {

/// Turns the state of `Certificate` into windows. The lobby and the battle each carry one.
class CertificationView final : public Component {
public:
    static void Describe(Members<CertificationView>& m);

    void CheckCertification();
    void ShowCertificationView(CertificationKind kind);

private:
    void OnEnable() override { Subscribe(true); }
    void OnDisable() override { Subscribe(false); }
    void OnStart() override { CheckCertification(); }
    void Subscribe(bool on);
    void OnTip(const Args& args);
    void OnOpen(const Args& args);
    void OnClose();
    void OnWindowDestroyed(const Args& args);
    void CheckAgain(CertificationKind closed);

    ObjectRef window;
};

}  // namespace reef
