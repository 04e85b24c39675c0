#pragma once

#include "player/records/growth.h"

namespace reef {

/// Packages that pay a reward for each cannon multiple reached.
namespace GrowthGiftData {

inline std::optional<std::vector<MsgGrowthGiftInfo::Package>> packages;  ///< none before the first reply
inline bool finished = true;                                             ///< everything is bought and claimed

}  // namespace GrowthGiftData

/// The growth fund: a free and a paid reward for each cannon level.
namespace ActivityGrowthBigGift {

inline bool isUnlock = false;  ///< the paid track is bought
/// The free and the paid track; none before the first reply.
inline std::optional<std::vector<MsgGrowUpItemData>> gunUpReward, growUpFundReward;

}  // namespace ActivityGrowthBigGift
}  // namespace reef
