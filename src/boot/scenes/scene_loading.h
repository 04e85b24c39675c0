#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace reef {

class Loading;

/// The one way to another scene once the game has started, and the root component of the scene shown on the way.
class SceneLoading final : public Component {
public:
    static constexpr std::string_view SCENE_LOADING = "loading";

    static void Describe(Members<SceneLoading>& m);

    /// The hot-update module shows the loading scene, fetches the group if one is named, and then loads the scene. A
    /// later call takes the place of a switch that is under way.
    static void LoadScene(std::string_view scene, std::string_view group = {});

    /// The two ends of the last switch.
    static inline std::string LastSceneName, NextSceneName;

    Ref<Loading> loading;

private:
    void OnStart() override;
};

/// The scene of the reload road: it fetches the lobby's group and goes back to the boot scene.
class ScenePreload final : public Component {
public:
    static void Describe(Members<ScenePreload>& m);

    void LoadLoading();

    Ref<Loading> loading;

private:
    void OnStart() override;
};

}  // namespace reef
