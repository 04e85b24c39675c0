#pragma once

#include <map>

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "game_get_achievement_info_new": one main category.
struct MsgAchievementInfo : MsgBase {
    struct AchieveMain {
        std::string name;
        int main_id = 0;
        float process = 0, total = 0;
        std::string achievement_icon;
        int main_reward_id = 0;
        static void Describe(Keys<AchieveMain>& k);
    };

    struct AchieveSub {
        /// One achievement. Its texts are translated and filled in.
        struct AchieveDetail {
            enum State { kInProgress, kClaimable, kClaimed };

            int64_t achievement_id = 0;
            int achievement_point = 0;
            std::string title, desc, longDesc;
            int64_t process = 0, total = 0;
            int state = kInProgress;
            std::string completions_date;
            int subId = 0;

            // The reward.
            std::string icon;
            int itemId = 0;
            int64_t count = 0;

            static void Describe(Keys<AchieveDetail>& k);
        };

        std::string name;
        int sub_id = 0, main_id = 0;
        static void Describe(Keys<AchieveSub>& k);
    };

    using Detail = AchieveSub::AchieveDetail;
    using Details = std::vector<Shared<Detail>>;

    int gameId = 0, main_id = 0, sub_id = 1, active_achievement_id = 0;
    Shared<Detail> legend;  ///< the overall achievement, which counts points
    std::vector<AchieveMain> achieveMains;
    std::vector<AchieveSub> achieveSubs;
    Details mainAchieveDetails;
    std::map<int, Details> detailsDict;  ///< the same objects by sub-category

    static void Describe(Keys<MsgAchievementInfo>& k);
};

/// "game_get_achievement_reward"
struct MsgAchievementReward : MsgBase {
    int gameId = 0, code = 0, addAchievementPoint = 0;
    std::vector<MsgGiftItem> rewards;
    Shared<MsgAchievementInfo::Detail> achieveDetail;  ///< what takes the claimed one's place, if anything does
    int64_t curAchievementId = 0;                      ///< the claimed one
    static void Describe(Keys<MsgAchievementReward>& k);
};

/// "game_get_achievement_all_reward": everything that a category had reached, paid at once. The hot-update module
/// hears it.
struct MsgAchievementAllReward : MsgBase {
    int code = 0, addAchievementPoint = 0;
    std::vector<MsgGiftItem> rewards;
    static void Describe(Keys<MsgAchievementAllReward>& k);
};

/// "game_get_achievement_detail": the player has reached an achievement.
struct MsgAchievementUnlock : MsgBase {
    int gameId = 0, main_id = 0, sub_id = 0, achievement_point = 0;
    int64_t active_achievement_id = 0;
    std::string title, icon;
    static void Describe(Keys<MsgAchievementUnlock>& k);
};

/// "game_achievement_open"
struct MsgAchievementOpen : MsgBase {};

}  // namespace reef
