#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace reef {

struct MsgGameData;
struct MsgWingDress;

/// What the player has of one wing.
struct WingInfo {
    /// Of `state`.
    static constexpr int kNotOwned = 0, kSkillOff = 1, kSkillOn = 2;

    int wingId = 0;
    int64_t expireTime = 0;  ///< Unix seconds on the device's clock
    int state = kNotOwned;
};

/// The wings: worn behind the cannon, owned for a time. All ids are client ids.
namespace Wing {

/// The four that carry a battle skill.
inline constexpr int kProlong = 3901, kSpeedUp = 3902, kAutoLock = 3903, kFuryUp = 3904;

inline std::vector<int> availableWingIds;  ///< in display order
inline int dressedWingId = 0;              ///< 0 is none

void SetAvailableWingIds(std::vector<int> ids);
/// Rebuilds the records, one for each available wing.
void InitWingsInfo(const std::map<int, int64_t>& expiries, const std::map<int, int>& states);
/// Does nothing for a wing without a record.
void SetWingState(int wingId, int state);
/// Announces any player's change, and keeps the own.
void SetWingDress(const MsgWingDress& dress);
void SetDressWingId(const MsgGameData& data);

inline const std::vector<int>& GetAllWingIds() { return availableWingIds; }
/// Whether the player has time left on it.
bool InEffect(int wingId);
/// In seconds, negative once it has run out; 0 without a record.
int GetLeftTime(int wingId);
int GetWingState(int wingId);

// Whether that skill is at work: its wing is switched on and has time left, worn or not.
bool prolong();
bool speedUp();
bool autoLock();
bool furyUp();

}  // namespace Wing
}  // namespace reef
