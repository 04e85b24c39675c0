#pragma once

#include "net/record.h"

namespace reef {

/// A tab of the activity centre.
struct MsgActivityItemData {
    Json info;
    std::string Id, name, icon;
    int isOpen = 0, isNew = 0;
    static void Describe(Keys<MsgActivityItemData>& k);
};

/// "activity_fish_update"
struct MsgActivityUpdate : MsgBase {
    std::vector<MsgActivityItemData> info;
    static void Describe(Keys<MsgActivityUpdate>& k);
};

/// "activity_fish_reward"
struct MsgActivityReward : MsgBase {
    int code = 0;
    std::string activityId;
    OrderedMap<int, int> rewards;  ///< item id to count, for the activity "charge" alone
    static void Describe(Keys<MsgActivityReward>& k);
};

}  // namespace reef
