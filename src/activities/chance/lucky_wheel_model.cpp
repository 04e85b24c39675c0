#include "activities/chance/lucky_wheel_model.h"

#include "engine/base/expose.h"
#include "player/records/game_data.h"

namespace reef::ActivityLuckyWheelModel {

void SetGameData(const MsgGameData& game) {
    if (!game.IsFishGame()) return;
    shopList = game.gdata.lucky_wheel_shop_info;
    if (shopList.empty()) isActivityOpen = false;
}

REEF_EXPOSE(ActivityLuckyWheelModel, s) { REEF_VARIABLES(activityStep, isActivityOpen, shopList); }

}  // namespace reef::ActivityLuckyWheelModel
