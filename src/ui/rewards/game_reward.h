#pragma once

#include <optional>
#include <vector>

#include "ui/rewards/gift_item.h"

/// The popup that shows what the player has received, ten items at a time. The wallet shows each item when its cell
/// goes away. `isPlaySound` allows the announcer's voice; the jingle always plays.
namespace reef::GameReward {

void ShowReward(const std::vector<MsgGiftItem>& items, const std::optional<MsgArtifactAddition>& bonus = {},
                bool isPlaySound = true);
void ShowRewardHorizontal(const std::vector<MsgGiftItem>& items, const std::optional<MsgArtifactAddition>& bonus = {},
                          bool isPlaySound = true);

}  // namespace reef::GameReward
