#pragma once

#include "engine/render/screen.h"

namespace reef {

/// The design space of paths and layouts, and the node that the achievement guide points at.
namespace Const {
inline constexpr int DESIGN_WIDTH = Screen::kDesignWidth;
inline constexpr int DESIGN_HEIGHT = Screen::kDesignHeight;
inline constexpr char ACHIIEVEMENT_GUIDE_HAND[] = "guide_get_reward";
}  // namespace Const

/// Bus events and panel names of the battle's task title bar.
namespace GameTaskConst {
inline constexpr char EVT_TASK_TITLE_SHOW[] = "EVT_TASK_TITLE_SHOW";
inline constexpr char EVT_TASK_TITLE_HIDE[] = "EVT_TASK_TITLE_HIDE";
inline constexpr char EVT_TASK_TITLE_FINISH[] = "EVT_TASK_TITLE_FINISH";
inline constexpr char EVT_TASK_TITLE_CLOSE[] = "EVT_TASK_TITLE_CLOSE";
inline constexpr char EVT_TASK_TITLE_OPEND[] = "EVT_TASK_TITLE_OPEND";
inline constexpr char EVT_TASK_TITLE_ALL_HIDE[] = "EVT_TASK_TITLE_ALL_HIDE";
inline constexpr char EVT_TASK_TITLE_ALL_RESET[] = "EVT_TASK_TITLE_ALL_RESET";
inline constexpr char TITLE_NAME_NEWBIE_TASK[] = "newbie_task_title";
inline constexpr char TITLE_NAME_NEWBIE_REWARD[] = "newbie_reward_title";
inline constexpr char TITLE_NAME_GOLD_PIG[] = "pig_title";
}  // namespace GameTaskConst

/// Bus events and reply keys of the newcomer's tasks.
namespace NewbieTaskConst {
inline constexpr char EVT_NEWBIE_TASK_START[] = "EVT_NEWBIE_TASK_START";
inline constexpr char EVT_ANIM_LIUGUANG_PLAY[] = "EVT_ANIM_LIUGUANG_PLAY";
inline constexpr char EVT_NEWBIE_TASK_FINISH[] = "EVT_NEWBIE_TASK_FINISH";
inline constexpr char EVT_NEWBIE_TASK_SYNC[] = "EVT_NEWBIE_TASK_SYNC";
inline constexpr char EVT_SHOW_MID_TIPS[] = "EVT_SHOW_MID_TIPS";
inline constexpr char EVT_NEWBIE_TASK_REWARD_GETED[] = "EVT_NEWBIE_TASK_REWARD_GETED";
inline constexpr char MSG_NEWBIE_TASK_START[] = "newUserTaskInfo";
inline constexpr char MSG_NEWBIE_TASK_REWARD_GET[] = "game_new_user_task_reward";
}  // namespace NewbieTaskConst

/// Reply keys and the bus event of the three-day gift.
namespace ThreeDayGiftConst {
inline constexpr char MSG_ON_REWARD_INFO_BACK[] = "game_get_new_user_3day_gift_reward";
inline constexpr char MSG_ON_ACT_INFO_BACK[] = "game_get_new_user_3day_gift_info";
inline constexpr char MSG_ON_LED_INFO_BACK[] = "game_get_new_user_3day_gift_leds";
inline constexpr char EVT_REFRESH_THREE_DAY_UI[] = "EVT_REFRESH_THREE_DAY_UI";
}  // namespace ThreeDayGiftConst

namespace FreeGuideDefine {
/// Seconds that the free guide's task title waits before it shows its icon.
inline constexpr float DelayShowIcon = 5;
}  // namespace FreeGuideDefine

/// The price of unlocking one hatch position.
struct UnclockHatchPosConfig {
    int conch_count = 0;
};

}  // namespace reef
