/*
 * Turns a location into a scene name, hands it to World and reports the outcome. One request is
 * tracked at a time, and OnUpdate calls back once World has no load pending.
 */
#include "engine/resources/scene_manager.h"

#include "engine/resources/location.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

constexpr std::string_view kSceneFolder = "scenes/";

}  // namespace

void SceneManager::ChangeMainScene(std::string_view location, Callback<void(bool)> onDone,
                                   Callback<void(float)> onProgress) {
    const std::string name = AssetNameAt(location).value_or("");
    if (!name.starts_with(kSceneFolder) || !StoredNameOf(name)) {
        Modules::Log(Modules::LogLevel::Error, fmt::format("There is no scene at {}", location));
        return onDone(false);
    }
    wanted = name.substr(kSceneFolder.size());
    World::LoadScene(wanted);
    progress = std::move(onProgress);
    progress(0);
    // The new callback is in place before the old one hears false, so a request made from inside
    // the old one replaces this request in turn.
    std::exchange(done, std::move(onDone))(false);
}

void SceneManager::OnUpdate() {
    if (wanted.empty() || World::SceneLoadPending()) return;
    // The fields are cleared before the callbacks run, which lets a callback ask for another
    // scene.
    const bool loaded = World::SceneName() == std::exchange(wanted, {});
    const auto onDone = std::exchange(done, {});
    if (const auto onProgress = std::exchange(progress, {}); loaded) onProgress(1);
    onDone(loaded);
}

}  // namespace reef
