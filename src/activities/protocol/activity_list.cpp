/*
 * Reads the activity centre's tabs and the reward of its "charge" activity, leaving out whatever
 * the client cannot use.
 */
#include "activities/protocol/activity_list.h"

#include "player/reward_readers.h"

namespace reef {

REEF_REPLY("activity_fish_update", MsgActivityUpdate);
REEF_REPLY("activity_fish_reward", MsgActivityReward);

void MsgActivityItemData::Describe(Keys<MsgActivityItemData>& k) {
    REEF_OPTIONAL(info, Id, name, icon, isNew, isOpen);
    k.Optional("isopen", REEF_FIELD(isOpen));  // the server has both spellings, and this one wins
}

void MsgActivityUpdate::Describe(Keys<MsgActivityUpdate>& k) {
    REEF_REQUIRED(info);
    k.Then([](MsgActivityUpdate& msg, const Json&) {
        // A tab without an Id is dropped after the whole list is read.
        std::erase_if(msg.info, [](const MsgActivityItemData& activity) { return activity.Id.empty(); });
    });
}

void MsgActivityReward::Describe(Keys<MsgActivityReward>& k) {
    REEF_OPTIONAL(code, activityId);
    // Other activities stop here with empty rewards, so their replies need no "rwx".
    k.OnlyIf([](const MsgActivityReward& msg) { return msg.activityId == "charge"; });
    k.Required("rwx", REEF_FIELD(rewards), Rewards::ItemCountsByName);
}

}  // namespace reef
