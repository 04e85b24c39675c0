#pragma once

#include <deque>
#include <string>

/// The newcomer's free gift on each of three days.
namespace reef::ThreeDayGiftModel {

struct LedItem {
    std::string strLed;
};

inline bool canShow = false;
inline int reward_day = 0;            ///< the day, 1 to 3, whose gift is due or was taken today
inline bool isRewardGeted = false;    ///< today
inline bool isEndorse = false;        ///< selects the window's second look
inline std::deque<LedItem> ledItems;  ///< others' wins that the marquee has yet to show

/// Starts listening to the server. Each request does so too.
void Init();
void ReqActInfo();
void ReqGetReward();
void ReqLedInfo();

}  // namespace reef::ThreeDayGiftModel
