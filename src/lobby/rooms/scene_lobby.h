#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace reef {

/// The lobby scene's root: it builds the lobby, sends its requests, and passes on a player who is bound for a battle.
class SceneLobby final : public Component {
public:
    static constexpr std::string_view SCENE_LOBBY = "lobby";

    /// A new player's automatic first battle has been started, or is not to be.
    static inline bool autoPlayedState = false;

private:
    void OnStart() override;
    void CheckAutoQuickStart();
    void Stay();
};

}  // namespace reef
