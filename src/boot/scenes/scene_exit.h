#pragma once

#include "core/events/listening_component.h"

namespace reef {

/// Answers the back key as `Global::exitSdk` says, and quits when the platform reports that the player wants to leave.
class SceneExit final : public ListeningComponent {
public:
    static void QuitApplication();
    static void RebootApplication();

private:
    void OnEnable() override;
    void Update() override;
    void OnUserClickExitInSDK() { QuitApplication(); }
};

}  // namespace reef
