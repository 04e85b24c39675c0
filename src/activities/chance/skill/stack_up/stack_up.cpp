/*
 * Keeps the stacking game's height and score and looks up its box tables. NewGame clears the
 * state, InitRewardDict then builds the thresholds, and SetScore has to follow each change of
 * curHeight for the score to keep up.
 */
#include "activities/chance/skill/stack_up/stack_up.h"

#include "core/events/event_center.h"
#include "engine/base/expose.h"

namespace reef {

void StackUp::Describe(Members<StackUp>& m) {
    REEF_FIELDS(StackUp, totalHeight, heightSpacing, bottomSpace, freeScore, curScore, curHeight, isCanPutDown, isFall,
                rewardList, moveHieght, move_duration, boxHeightList, boxIdList, boxIdx, boxScaler);
}

void StackUp::NewGame() {
    curScore = 0;
    curHeight = 0;
    isCanPutDown = false;
    rewardDict.clear();
}

// Stores running totals, not single rewards: 200 maps to 12000, 300 to 12000 + 12345 = 24345.
void StackUp::InitRewardDict() {
    rewardDict.clear();
    float sum = 0;
    for (size_t i = 0; i < rewardList.size(); ++i) {
        sum += static_cast<float>(rewardList[i]);
        rewardDict.emplace(bottomSpace + heightSpacing * static_cast<float>(i), sum);
    }
}

// A threshold counts only when the height is above it: 300 gives 12000, 310 gives 12000 + 24345 =
// 36345.
float StackUp::GetScoreByHeight(float height) const {
    float score = 0;
    for (const auto& [threshold, value] : rewardDict) {
        if (threshold >= height) break;
        score += value;
    }
    return score;
}

void StackUp::SetScore() {
    curScore += GetScoreByHeight(curHeight);
    EventCenter::Trigger("evt_ddl_set_score", {});
}

int StackUp::GetBoxId(int index) const {
    return index >= 0 && index < BoxCount() ? boxIdList[static_cast<size_t>(index)] : 0;
}

float StackUp::BoxHeight(int kind) const {
    const auto found = boxHeightDict.find(kind);
    return found == boxHeightDict.end() ? 0 : found->second;
}

REEF_EXPOSE(StackUp, s) {
    s.Function(
        "Score", +[] { return StackUp::inst.curScore; });
    s.Function(
        "Height", +[] { return StackUp::inst.curHeight; });
}

}  // namespace reef
