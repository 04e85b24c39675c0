#pragma once

#include "core/events/listening_component.h"
#include "platform/certification/certificate.h"

namespace reef {

/// Turns the state of `Certificate` into windows. The lobby and the battle each carry one.
class CertificationView final : public ListeningComponent {
public:
    static void Describe(Members<CertificationView>& m);

    void CheckCertification();
    void ShowCertificationView(CertificationKind kind);

private:
    void OnEnable() override;
    void OnStart() override { CheckCertification(); }
    void OnTip(const Args& args);
    void OnOpen(const Args& args);
    void OnClose();
    void OnWindowDestroyed(const Args& args);
    void CheckAgain(CertificationKind closed);

    ObjectRef window;
};

}  // namespace reef
