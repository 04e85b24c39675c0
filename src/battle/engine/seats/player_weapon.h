#pragma once

#include "battle/protocol/player_info.h"
#include "core/events/listening_component.h"

namespace reef {

/// Whether a seat in fury has the gold for a shot.
bool CanPayForFury(const PlayerInfo& player);

/// Whether the own player is looking at a multiple that is still locked. No cannon follows a fish meanwhile.
bool IsPreviewingLockedMultiple();

/// On the model in a battery. This base does nothing, which is all that the laser's and the drill's models need.
class PlayerWeapon : public ListeningComponent {
public:
    /// A shot of the seat leaves.
    virtual void Fire() {}
    /// The seat's fury begins and ends.
    virtual void PlayRareGunEffect() {}
    virtual void StopRareGunEffect() {}

    Shared<PlayerInfo> playerInfo;
};

}  // namespace reef
