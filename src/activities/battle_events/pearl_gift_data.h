#pragma once

#include "activities/protocol/pearl_gift.h"

/// The pearl event, in which caught fish drop pearls towards a chain of tasks.
namespace reef::PearlGiftData {

inline bool isLeft = false;  ///< the side of the battle's screen that the button is on
inline bool isShowDock = false;
inline int lobbyCountDown = 0;  ///< seconds

// The button counts these down and up in place.
inline Shared<MsgPearlGiftTaskInfo> msgPearlGiftTaskInfo;  ///< the current task
inline Shared<MsgPearlGiftTaskInfo> fishCreatePearl;       ///< the last drop
inline Shared<MsgPearlPresentReward> msgPearlPresentReward;

// The offer to a bankrupt player.
inline Shared<MsgPearlBankruptGift> msgPearBankruptGift;
inline Shared<MsgPearlBankruptFreeGift> msgPearlBankruptFreeGift;
inline bool isOpenBankruptGift = false;
inline bool showPearGift = false;

}  // namespace reef::PearlGiftData
