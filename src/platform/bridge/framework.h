#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "platform/bridge/sdk_interface.h"

namespace reef {

/// Turns the native SDK's messages into bus events: a JSON object's "cmd" names the event, and the object is its one
/// argument.
class SDKCallback : public Component {
public:
    static void Describe(Members<SDKCallback>& m);

    void OnJavaMessage(const std::string& msg);
    void OnOCMessage(const std::string& msg) { OnJavaMessage(msg); }
};

/// The kept object that owns the platform interface and to which the native SDK sends its messages.
class Framework4Vexa final : public SDKCallback {
public:
    static void Describe(Members<Framework4Vexa>& m);

    /// The first call makes the bridge and starts its SDK.
    static Ref<Framework4Vexa> Instance();

    Ref<SDKInterface> sdkInterface() const { return bridge.get(); }

    void InitSdkInterface() { InitDomesticSdkInterface(); }
    void InitDomesticSdkInterface();
    void InitHWSdkInterface();
    /// For a build that brings another bridge.
    void UseBridge(std::unique_ptr<SDKInterface> other) { bridge = std::move(other); }

    void OnIOSTipCallBack(const std::string& msg);

private:
    void Init();

    std::unique_ptr<SDKInterface> bridge;
};

/// The run's platform interface: `Sdk().ReportBankrupt()`.
inline SDKInterface& Sdk() { return *Framework4Vexa::Instance()->sdkInterface(); }

namespace SDK {

/// Asks the game's web service for a game server. The callback gets 0 and {"code", "ip", "port"} as text, or -1 and
/// what went wrong.
void GetConn(Callback<void(int code, const std::string& text)> callback);

}  // namespace SDK

/// Where a distribution channel's own reporting hooks in. This build's channel has none.
class ChannelUtil final : public Component {
public:
    static void Describe(Members<ChannelUtil>& m);
    static Ref<ChannelUtil> Instance();

    void BeginReport() {}
};

}  // namespace reef
