#pragma once

#include <vector>

#include "activities/protocol/achievements.h"
#include "engine/scene/component.h"

namespace reef {

class ActivityTipsPointer;
class Button;
class Image;
class Text;

/// One achievement of the window's right-hand list, with the panel that unfolds beneath it and its claim button.
class AchievementDetail final : public Component {
public:
    static void Describe(Members<AchievementDetail>& m);

    void SetData(const MsgAchievementInfo::Detail& detail, int index);
    void OnClickDetail();
    void OnBtnReward();
    void DelayReward() { isReward = false; }

    int detailId = 0;
    int64_t achievement_id = 0;
    bool isSelected = false;
    bool isReward = false;  ///< a claim was sent less than three seconds ago

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnDetailClicked(const Args& args);
    void OnRewarded();
    void Fold();
    void ApplyLook(int state);
    void ShowRewardTip(int itemId);

    ObjectRef detailNode, btnEff, rewardPos, RedDot;
    Ref<Button> btn;
    Ref<ActivityTipsPointer> tips;  ///< explains the reward on a press
    Ref<Image> bgImg, rewardImg, processImg, receivedImg, detailrReceivedImg, detailRewardImg;
    Ref<Text> achievePoint, textBtn, textReward, textAchieveName, textAchieveDetail, textAchieveProcess, textDetailDesc,
        textDetailState, detailAchievePoint, detailTextReward;
    int64_t count = 0;
    std::string iconName;
};

/// The rows of the detail list: fixed heights, room for one unfolded panel, and rows far out of view switched off.
/// It is the content of its scroll view.
class AchievementDetailScrollView final : public Component {
public:
    static void Describe(Members<AchievementDetailScrollView>& m);

    /// Row 0 is the template itself. Nothing without a template.
    ObjectRef Copy(int index);
    void Clear();
    /// Unfolds the panel of that row.
    void InsertItem(int index);
    void ResetList();
    /// Refills the rows from the model, when it still has as many details as there are rows.
    void RefreshList(int index);
    /// Re-evaluates the visible band once the content has moved more than half a row.
    void UpdateItemVisible(Vec2 contentPosition);
    void SetCellVisible(ObjectRef row);

    int RowCount() const { return static_cast<int>(rowNodes.size()); }

    float cellHeight = 98, detailHeight = 156;
    int visibleCellCount = 5;

private:
    void OnWake() override;
    void Place(int index, float extra);
    void SetBottom(float depth);

    ObjectRef orignal;
    std::vector<ObjectRef> rowRects, rowNodes;
    int contentOffsetY = 0;
};

}  // namespace reef
