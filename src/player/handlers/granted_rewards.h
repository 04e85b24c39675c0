#pragma once

#include "engine/base/shared.h"
#include "ui/rewards/game_reward.h"

namespace reef::Handler {

/// Shows a reply's rewards, unless its record found them refused or another user's and so queued no credit.
inline void ShowGranted(const std::vector<MsgGiftItem>& gifts, const Shared<MsgArtifactAddition>& bonus = {},
                        bool isPlaySound = true) {
    if (!gifts.empty() && gifts.front()._evtId == MsgGiftItem::kNoCredit) return;
    GameReward::ShowReward(gifts, bonus ? std::optional(*bonus) : std::nullopt, isPlaySound);
}

}  // namespace reef::Handler
