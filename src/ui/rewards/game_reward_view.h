#pragma once

#include <optional>
#include <vector>

#include "ui/rewards/countdown_reward_view.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// The reward popup. It counts down and closes by itself; what did not fit follows in another.
class GameRewardView final : public CountdownRewardView {
public:
    GameRewardView() : CountdownRewardView(false) {}

    static void Describe(Members<GameRewardView>& m);

    void ShowReward(const std::vector<MsgGiftItem>& items, const std::optional<MsgArtifactAddition>& bonus = {},
                    bool isPlaySound = true);

    /// The notice of doubled gold.
    ObjectRef doubelChip;

private:
    void ShowNextPage(const std::vector<MsgGiftItem>& items) override;
    void ShowBonus(const MsgArtifactAddition& bonus);
};

}  // namespace reef
