#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace reef {

/// The first scene's one job: to load the launcher scene.
class SceneBoot final : public Component {
    void OnStart() override;
};

/// Lives for the whole process, runs the framework's routines and steps its modules every frame.
class ModuleHost : public Component {
protected:
    /// False when another has come first.
    bool BecomeHost();

private:
    void Update() override;
};

/// Starts the patch road. Its object is inactive until the player has agreed to the privacy terms. Our interpreter
/// runs no remote debug service, so the launcher has none to stop when it goes.
class GameLauncher final : public ModuleHost {
public:
    static void Describe(Members<GameLauncher>& m);

    /// Makes that bundle scene the main one, without the loading scene.
    static void LoadScene(std::string_view name);

    /// For tools and tests that have mounted all content themselves: starts the game's services and the hot-update
    /// module in the current scene, and stays there.
    static void StartInPlace();

    static inline bool SimulationOnEditor = true;

    /// Plays from the packed folder without the content network.
    bool SkipCDN = false;

private:
    void OnWake() override;
    void OnStart() override;
};

/// Creates the scene module and the hot-code host, and starts the assets, the game's services and the hot-update
/// module. False when the module refuses to start.
bool StartGameServices();

}  // namespace reef
