// A developer's overlay: the battery's figures, and how long a full charge would last.

#include "engine/text/format.h"
#include "engine/widgets/text.h"
#include "platform/bridge/native_sdk.h"

namespace reef {
namespace {

// Reads the battery through the native SDK. Capacity and voltage are taken once, at construction,
// while the current is read anew on each request.
class AndroidBattery {
public:
    AndroidBattery() {
        const float charge = ToMA(Property(BatteryProperty::ChargeCounter));
        const int percent = Property(BatteryProperty::Level);
        // Scales the present charge up to a full one: 2000 mAh at 50 percent gives 4000. A level
        // of 0, which is also the result without an SDK, skips the division and leaves the
        // capacity at 0.
        if (percent > 0) TotalCapacity = static_cast<int>(charge / (static_cast<float>(percent) / 100));
        // Converts thousandths to volts, so 4000 becomes 4.0.
        Voltage = static_cast<float>(Ask("getVoltage", {})) / 1000;
    }

    static float Electricity() { return ToMA(Property(BatteryProperty::CurrentNow)); }

    int TotalCapacity = 0;  ///< milliampere-hours
    float Voltage = 0;

private:
    /// Some devices answer in micro-units, which only the reading's size tells.
    static float ToMA(int reading) {
        constexpr int kLeastMicroReading = 10000;
        // A reading of 9999 is kept, while 500000 becomes 500.
        return static_cast<float>(reading) / (reading < kLeastMicroReading ? 1.f : 1000.f);
    }

    static int Ask(std::string_view method, const Args& arguments) {
        const auto& sdk = NativeSdk::installed;
        // The SDK is looked up on every call, and a missing one gives 0 like a null answer.
        const Value answer = sdk ? sdk->CallStatic(NativeSdk::kBatteryManager, method, arguments) : Value();
        return answer.IsNull() ? 0 : answer.Int();
    }

    static int Property(BatteryProperty property) { return Ask("getIntProperty", {property}); }
};

}  // namespace

class BatteryDisplay final : public Component {
public:
    static void Describe(Members<BatteryDisplay>& m) {
        m.Base<Component>();
        REEF_FIELDS(BatteryDisplay, capacityLine, currentLine);
    }

private:
    void OnStart() override {
        // Built at start and not with the component, because the constructor already queries the
        // SDK. Sample depends on it.
        battery.emplace();
        capacityLine->SetText(
            Format("<size=80>电池总容量{0}毫安, 电压{1}伏</size>", battery->TotalCapacity, battery->Voltage));
        CallEvery(0, 1, &BatteryDisplay::Sample);
    }

    void Sample() {
        const float e = AndroidBattery::Electricity();
        // With 4000 mAh and a current of 500 mA this shows "8.00"; a current of zero shows the
        // infinity sign instead of dividing.
        const std::string hours = e != 0 ? ToText(static_cast<float>(battery->TotalCapacity) / e, "F2") : "∞";
        currentLine->SetText(Format("<size=80>实时电流{0}毫安, 实时功率{1}, 满电量能玩{2}小时</size>", e,
                                    static_cast<int64_t>(e * battery->Voltage), hours));
    }

    Ref<Text> capacityLine, currentLine;
    std::optional<AndroidBattery> battery;
};
REEF_COMPONENT(BatteryDisplay);

}  // namespace reef
