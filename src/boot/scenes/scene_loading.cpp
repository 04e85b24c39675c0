#include "boot/scenes/scene_loading.h"

#include "boot/downloads/loading.h"
#include "boot/hot/qhx_manager.h"
#include "core/global.h"
#include "core/logging.h"
#include "engine/scene/world.h"
#include "ui/screen/ui.h"

namespace reef {

void SceneLoading::Describe(Members<SceneLoading>& m) { REEF_FIELDS(SceneLoading, loading); }

void SceneLoading::LoadScene(std::string_view scene, std::string_view group) {
    // Either name may be a view of one of the two that are about to change.
    const std::string wanted(scene), wantedGroup(group);
    LastSceneName = Global::currentScene;
    NextSceneName = wanted;
    QhxManager::Instance().LoadScene(wanted, wantedGroup);
}

void SceneLoading::OnStart() {
    UI::canvas = Object();
    loading->LoadBg(Global::currentScene, NextSceneName);
}

REEF_COMPONENT(SceneLoading);

REEF_EXPOSE(SceneLoading, s) {
    s.Function("LoadScene", &SceneLoading::LoadScene);
    s.Variable("SCENE_LOADING", &SceneLoading::SCENE_LOADING);
    s.Variable("LastSceneName", &SceneLoading::LastSceneName);
    s.Variable("NextSceneName", &SceneLoading::NextSceneName);
}

void ScenePreload::Describe(Members<ScenePreload>& m) { REEF_FIELDS(ScenePreload, loading); }

void ScenePreload::OnStart() {
    Global::currentScene = "preload";
    GameLogger::Info("begin to sync manifest");
    loading->LoadBg("login", {});
    LoadLoading();
}

void ScenePreload::LoadLoading() {
    loading->Sync([] { World::LoadScene("boot"); }, {"lobby"});
}

REEF_COMPONENT(ScenePreload);

}  // namespace reef
