#pragma once

#include <optional>

#include "standin/backend.h"

/// Cannon skins and wings. A player owns those whose item is in the bag or whose card was used, and an owned wing's
/// effect is always on.
namespace reef::standin {

inline constexpr int kLongSkillsWing = 3901, kStrongFuryWing = 3904;

bool IsWing(const Catalogue& catalogue, int item);
bool OwnsSkin(const Catalogue& catalogue, const Player& player, int skin);
/// A skin whose card has been used is the player's without the card.
bool HasUnlockedSkin(const Player& player, int skin);
void UnlockSkin(Player& player, int skin);

/// A skin's tier, 1 until it is raised; the worn skin may be worn at a lower tier than it has.
int SkinTier(const Player& player, int skin);
void SetSkinTier(Player& player, int skin, int tier);
/// The price of each further tier in `TierItem()`: [0] leads from tier 1 to 2. Empty for a skin of one tier.
std::vector<int> TierCosts(const Catalogue& catalogue, int skin);
int TierItem();
/// The tier that the worn skin is worn at, never above the tier that it has reached.
int WornTier(const Player& player);
/// Every change of the worn skin or its tier comes here. Puts an owned skin on at `tier`, or without one at the highest
/// tier that it has reached. False, and nothing changes, for a skin that the player does not own or a tier that the
/// skin has not reached.
bool Wear(const Catalogue& catalogue, Player& player, int skin, std::optional<int> tier = std::nullopt);

/// {"<skin>": tier}
Json WornSkin(const Player& player);
/// As the wire names it; 0 for none.
/// A wing's skill is on until the player switches it off.
bool WingSkillOn(const Player& player, int wing);
void SetWingSkill(Player& player, int wing, bool on);
/// Owned, with its skill on.
bool WingAtWork(const Player& player, int wing);

int WornWing(const Player& player);
/// The seconds left of each owned wing, by its name on the wire.
Json WingTimes(const Catalogue& catalogue, const Player& player);

/// What the cannon's multiple has unlocked and what it has not, with the cannon gift on offer. A forge tells it again.
void SendPrivileges(Link& link);

/// Tells which skins the player owns and wears. The client needs the cannon configuration first.
void SendSkins(Link& link);

}  // namespace reef::standin
