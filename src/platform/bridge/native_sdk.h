#pragma once

#include <memory>
#include <string_view>

#include "engine/base/value.h"

namespace reef {

/// What "getIntProperty" of the battery manager is asked for.
enum class BatteryProperty { ChargeCounter = 1, CurrentNow = 2, Level = 4 };

/// The platform's own SDK, as the Android bridge sees it: static methods of two classes, called by name. What comes
/// later is a JSON text sent to `Framework4Vexa::OnJavaMessage`, on the main thread.
class NativeSdk {
public:
    static constexpr std::string_view kFrameworkHelper = "com.qorvane.plugin.framework.FrameworkHelper";
    static constexpr std::string_view kSdkManager = "com.qorvane.plugin.framework.SDKManager";
    /// The system's service. It has "getIntProperty", and "getVoltage" in millivolts.
    static constexpr std::string_view kBatteryManager = "batterymanager";

    virtual ~NativeSdk() = default;

    /// Throws for a method that the SDK lacks.
    virtual Value CallStatic(std::string_view className, std::string_view method, const Args& arguments) = 0;

    /// The program gives its SDK before the platform is first used. Without one, every call has a neutral answer.
    static inline std::shared_ptr<NativeSdk> installed;
};

}  // namespace reef
