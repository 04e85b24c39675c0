#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Answers the back key as `Global::exitSdk` says, and quits when the platform reports that the player wants to leave.
class SceneExit final : public Component {
public:
    static void QuitApplication();
    static void RebootApplication();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnUserClickExitInSDK() { QuitApplication(); }
};

}  // namespace reef
