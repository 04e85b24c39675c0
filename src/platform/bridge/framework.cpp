/*
 * Sets up the platform bridge and links the native SDK with the rest of the game. The first
 * request for Framework4Vexa creates an object that survives scene changes, gives it an
 * AndroidInterface and starts that; later requests return the same object. In the other direction,
 * native messages enter through SDKCallback and leave as events on the EventCenter.
 */
#include "platform/bridge/framework.h"

#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "platform/bridge/account_service.h"
#include "platform/bridge/android_interface.h"
#include "platform/bridge/other_bridges.h"
#include "player/me.h"

namespace reef {
namespace {

// The object is marked as kept before the component is added, so the component never lives on an
// object bound to one scene.
template <class T>
Ref<T> MakeKept(std::string_view name) {
    const ObjectRef object = SceneObject::Create(name);
    World::KeepAcrossScenes(*object);
    return object->AddComponent<T>();
}

}  // namespace

REEF_COMPONENT(SDKCallback);
REEF_COMPONENT(Framework4Vexa);
REEF_COMPONENT(ChannelUtil);

REEF_EXPOSE(Framework4Vexa, s) { s.Property("Instance", &Framework4Vexa::Instance); }
REEF_EXPOSE(ChannelUtil, s) { s.Property("Instance", &ChannelUtil::Instance); }
REEF_EXPOSE(SDK, s) { s.Function("GetConn", &SDK::GetConn); }

void SDKCallback::Describe(Members<SDKCallback>& m) {
    m.Base<Component>();
    m.Method("OnJavaMessage", &SDKCallback::OnJavaMessage);
    m.Method("OnOCMessage", &SDKCallback::OnOCMessage);
}

void SDKCallback::OnJavaMessage(const std::string& msg) {
    const Json message = Json::TryParse(msg).value_or(nullptr);
    // Text that does not parse becomes null, which has no "cmd" either, so both cases are logged
    // and raise no event.
    if (!message.Has("cmd")) return Log::Error("a native message is no JSON object with a \"cmd\"");
    EventCenter::Trigger(message.String("cmd"), {message});
}

void Framework4Vexa::Describe(Members<Framework4Vexa>& m) {
    m.Base<SDKCallback>();
    m.Property("sdkInterface", &Framework4Vexa::sdkInterface);
    m.Method("OnIOSTipCallBack", &Framework4Vexa::OnIOSTipCallBack);
}

Ref<Framework4Vexa> Framework4Vexa::Instance() {
    static Ref<Framework4Vexa> instance;
    if (instance) return instance;
    // Stored first: what Init calls asks for the instance again.
    instance = MakeKept<Framework4Vexa>("Framework4Vexa");
    instance->Init();
    return instance;
}

void Framework4Vexa::Init() {
    // The bridge must exist before the next line starts its SDK.
    InitDomesticSdkInterface();
    bridge->InitSdk();
}

void Framework4Vexa::InitDomesticSdkInterface() { UseBridge(std::make_unique<AndroidInterface>(NativeSdk::installed)); }

// Only swaps the bridge, destroying the previous one, and leaves InitSdk to the caller. References
// obtained from Sdk() earlier are then no longer valid.
void Framework4Vexa::InitHWSdkInterface() { UseBridge(std::make_unique<HWAndroidInterface>()); }

void Framework4Vexa::OnIOSTipCallBack(const std::string& msg) {
    // The message is part of the event's name, not an argument: "1" raises
    // "evt_oniostipcallback_1" unless Me::verifyEvent supplies another prefix.
    EventCenter::Trigger((Me::verifyEvent.empty() ? "evt_oniostipcallback_" : Me::verifyEvent) + msg);
}

void SDK::GetConn(Callback<void(int, const std::string&)> callback) {
    const std::string query = Utils::GetUrlParams(
        {{"clientId", Global::clientId}, {"token", Global::token}, {"userId", std::to_string(Me::userId)}});
    Utils::HttpGet(Utils::AdjustUrl(Global::srvUrl) + "nautexo/getconn?" + query, AccountService::kShortTimeoutSeconds,
                   std::move(callback));
}

void ChannelUtil::Describe(Members<ChannelUtil>& m) {
    m.Base<Component>();
    m.Method("BeginReport", &ChannelUtil::BeginReport);
}

Ref<ChannelUtil> ChannelUtil::Instance() {
    static Ref<ChannelUtil> instance;
    if (!instance) instance = MakeKept<ChannelUtil>("ChannelUtil");
    return instance;
}

}  // namespace reef
