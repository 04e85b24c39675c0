#include "boot/scenes/scene_exit.h"

#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/base/application.h"
#include "engine/render/input.h"
#include "platform/bridge/framework.h"
#include "platform/bridge/sdk_events.h"

namespace reef {
namespace {

constexpr std::string_view kExitEvents[] = {SdkEvents::MSG_USER_CLICK_EXIT_IN_SDK,
                                            SdkEvents::MSG_USER_CLICK_QORVANE_EXIT_IN_SDK};

}  // namespace

void SceneExit::QuitApplication() { Application::Quit(); }

void SceneExit::RebootApplication() { Sdk().RestartGame(); }

void SceneExit::OnEnable() {
    for (const std::string_view event : kExitEvents) Hear(event, &SceneExit::OnUserClickExitInSDK);
}

void SceneExit::Update() {
    if (!Input::KeyWentDown(Key::Escape) || Global::exitSdk.empty()) return;
    if (Global::exitSdk == "quitApp" || Global::exitSdk == "quitapp") return QuitApplication();
    Sdk().sdkExit(Global::exitSdk);
}

REEF_COMPONENT(SceneExit);

REEF_EXPOSE(SceneExit, s) {
    s.Function("QuitApplication", &SceneExit::QuitApplication);
    s.Function("RebootApplication", &SceneExit::RebootApplication);
}

}  // namespace reef
