#pragma once

#include "activities/protocol/shark_hunt.h"

namespace reef {
struct MsgChg;
}

/// The shark hunt, in which torpedoes wear down a great shark for rewards.
namespace reef::ActivityHuntShark {

/// A row of a day's damage ranking.
struct HurtItem {
    int rank = 0;  ///< from 1
    std::string itemIcon;
    int itemCount = 0;
    std::string userName;
    int score = 0;
};

inline std::string date;  ///< from when to when
inline int torpedo = 0;   ///< held, free and bought together
inline int fullHp = 0, currHp = 0;
inline int hitCount = 0;  ///< torpedoes of the last hit: 1 or 10
inline int can_get_bfirecracker = 0;
inline bool isReceived = false;  ///< today's free ones
inline OrderedMap<std::string, int> vipPrivilege;
inline OrderedMap<std::string, int> fishDrop;  ///< torpedoes that each kind of fish drops

// The day's ranking of single hits.
inline int month = 0, day = 0;
inline int maxHurt = 0, rank = 0;  ///< the player's own
inline std::vector<HurtItem> hurtItems, yesterday;

// The ranking of heroes.
inline int myRank = 0, myScore = 0;
inline std::vector<MsgSeckillingRank::RankDataClass> heros;
inline std::vector<MsgSeckillingRank::RankRewardClass> heroItems;  ///< the prizes, tier after tier

/// Recounts the torpedoes after an own change of them, which the bag has already taken.
void ChangeData(const MsgChg& change);

}  // namespace reef::ActivityHuntShark
