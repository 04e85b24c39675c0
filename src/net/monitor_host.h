#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace reef {

/// What NetMonitor asks of the layers above it: windows, scenes, the platform and the player's state.
class MonitorHost {
public:
    virtual ~MonitorHost() = default;

    /// Opens a new message box with an OK that does nothing. `gone` runs when it is destroyed, by whatever.
    virtual void ShowBox(const std::string& text, Callback<void()> gone) = 0;
    virtual void ShowToast(const std::string& text, float seconds) = 0;
    /// `group` names the resources to fetch first and may be empty.
    virtual void LoadScene(std::string_view scene, std::string_view group) = 0;
    /// The platform's check of the HTTP service.
    virtual void CheckNetwork(Callback<void(int status)> answer) = 0;

    /// The seed has arrived and "bind_user" is on its way.
    virtual void OnBound() = 0;
    virtual void ReleaseBattle() = 0;
    virtual void ForceLogout() = 0;
};

/// The game's own.
std::unique_ptr<MonitorHost> MakeMonitorHost();

}  // namespace reef
