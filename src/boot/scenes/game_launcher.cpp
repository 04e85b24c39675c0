#include "boot/scenes/game_launcher.h"

#include "boot/downloads/res.h"
#include "boot/hot/qhx_manager.h"
#include "boot/patch/fsm_manager.h"
#include "boot/scenes/scene_loading.h"
#include "core/assets/asset.h"
#include "core/global.h"
#include "core/logging.h"
#include "engine/resources/event_manager.h"
#include "engine/resources/scene_manager.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

void HandleFrameworkLog(Modules::LogLevel level, std::string_view line) {
    switch (level) {
        case Modules::LogLevel::Log: return;
        case Modules::LogLevel::Warning: return GameLogger::LogWarning(line);
        case Modules::LogLevel::Error:
        case Modules::LogLevel::Exception: return GameLogger::LogError(line);
    }
    Fail("not implemented: {}", static_cast<int>(level));
}

/// Hosts the modules where there is no launcher.
class BareHost final : public ModuleHost {
    void OnWake() override { BecomeHost(); }
};

}  // namespace

void SceneBoot::OnStart() { World::LoadScene("launcher"); }

REEF_COMPONENT(SceneBoot);

bool ModuleHost::BecomeHost() {
    if (!Modules::Initialize(*this, &HandleFrameworkLog)) return false;
    World::KeepAcrossScenes(Object());
    return true;
}

void ModuleHost::Update() { Modules::Update(); }

void GameLauncher::Describe(Members<GameLauncher>& m) { REEF_FIELDS(GameLauncher, SkipCDN); }

void GameLauncher::OnWake() {
    SimulationOnEditor = false;
    Global::Inst();
    Global::currentScene = "GameLauncher";
    if (!BecomeHost()) {
        // The reload road has led back here. The first launcher stays in charge, and nothing is left to patch.
        SetEnabled(false);
        return SceneLoading::LoadScene("login");
    }
    Modules::Create<EventManager>();
    Modules::Create<FsmManager>(FsmManager::CreateParameters{SimulationOnEditor, SkipCDN});
}

void GameLauncher::OnStart() { FsmManager::Instance().Run(); }

void GameLauncher::LoadScene(std::string_view name) {
    SceneManager::Instance().ChangeMainScene(fmt::format("Assets/Scenes/{}", name));
}

void GameLauncher::StartInPlace() {
    SceneObject::Create("GameLauncher")->AddComponent<BareHost>();
    Modules::Create<PatchDownloaderMgr>();
    if (!StartGameServices()) Fail("the hot-update module refuses to start");
}

REEF_COMPONENT(GameLauncher);

REEF_EXPOSE(GameLauncher, s) {
    s.Function("LoadScene", &GameLauncher::LoadScene);
    s.Variable("SimulationOnEditor", &GameLauncher::SimulationOnEditor);
}

bool StartGameServices() {
    Modules::Create<SceneManager>();
    QhxManager& host = Modules::Create<QhxManager>(QhxManager::CreateParameters{});
    Asset::InitAsset();
    Global::StartGame();
    return host.StartGame();
}

}  // namespace reef
