#include "core/global.h"

#include "battle/effects/sorting/sorting_node.h"
#include "battle/engine/paths/path.h"
#include "battle/engine/paths/track.h"
#include "battle/engine/position.h"
#include "config/config.h"
#include "config/fish_type.h"
#include "core/actions/action_manager.h"
#include "core/analytics/bi.h"
#include "core/events/event_center.h"
#include "core/fps.h"
#include "engine/io/system_info.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "net/handler.h"
#include "net/net_center.h"
#include "platform/bridge/framework.h"
#include "ui/screen/ui.h"

namespace reef::Global {
namespace {

constexpr int kFramesPerSecond = 40;
constexpr int64_t kBytesPerMegabyte = 1 << 20;

class FramePump final : public Component {
    // In this order, an action that a reply or an event starts begins in the same frame.
    void Update() override {
        NetCenter::Update();
        EventCenter::Update();
        GActionManager::inst.Update();
    }
};

void Init() {
    nextCheckTime() = checkInterval() + static_cast<int>(Time::Now());
    // The display already swaps without waiting for the monitor and keeps running while it is in the background.
    Screen::SetTargetFrameRate(kFramesPerSecond);
    SystemLanguage = SystemInfo::Language();
    sdkInterface = &Sdk();
}

}  // namespace

ObjectRef Inst() {
    static ObjectRef inst;
    if (inst) return inst;
    inst = SceneObject::Create("Global");
    inst->AddComponent<FramePump>();
    Init();
    World::KeepAcrossScenes(*inst);
    inst->AddComponent<UI>();
    inst->AddComponent<FPS>();
    inst->AddComponent<SortingNodeManager>();
    return inst;
}

void StartGame() {
    Inst();
    Position::Init();
    LoadConfig();
    Handler::Init();
    const int64_t freeBytes = Sdk().GetDeviceAvailableSpace();
    BI::Inst().ReportBi(BIEvents::SYSTEM_FREE_SPACE, {"FreeSpace", freeBytes / kBytesPerMegabyte});
}

void LoadConfig() {
    if (loadConfigFlag) return;
    Config::Init();
    FishType::Init();
    Path::Init();
    Track::Init();
    loadConfigFlag = true;
}

}  // namespace reef::Global
