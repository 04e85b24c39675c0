#pragma once

#include "activities/protocol/achievements.h"
#include "engine/anim/tween.h"
#include "ui/windows/window_base.h"

namespace reef {

class AchievementDetailScrollView;
class AchievementMainScrollView;
class ActivityTipsPointer;
class AchievementSubView;
class Image;
class ScrollRect;
class Text;

/// The reward's icon, which flies off when a claim has been paid.
class AchievementReward final : public Component {
public:
    static void Describe(Members<AchievementReward>& m);

    /// The count is not shown.
    void SetRewardData(std::string_view iconName, int64_t count);

    Ref<Text> textCount;
    Ref<Image> icon;
};

/// The achievements' window: the main categories with the chosen one's sub-categories on the left, the chosen
/// sub-category's achievements on the right, and the legend's progress in the header. The host opens and closes it.
class AchievementMain final : public WindowBase {
public:
    static void Describe(Members<AchievementMain>& m);

    void ShowMainView();
    /// Rebuilds the detail list after new data, in batches when it is long.
    void InitDetail();

private:
    using Detail = MsgAchievementInfo::Detail;

    void OnEnable() override;
    void OnStart() override;
    void Update() override;

    void InitMainScroll();
    void SetMainProgress();
    void InitSubView();
    void InitSubDetail();
    void CheckRedDot();
    void OpenMainList();
    /// The big reward's picture and texts, from the legend's item.
    void ShowBigReward();
    void MoveProgressEnd(float seconds);
    void ShowEmpty();

    void OnBtnClose();
    void OnBtnRules();
    void ClickSubView();
    void UpdateOffsetsScroll(Vec2 position);
    void PreventQuickClick() { isGetReward = false; }

    void OnEvtMainAchieveItem(const Args& args);
    void OnEvtSubAchieveItem(const Args& args);
    void OnEvtDetailAchieveItem(const Args& args);
    void OnEvtClickGetReward(const Args& args);
    void OnEvtShowRewardEff(const Args& args);
    void OnEvtUpdateProgress(const Args& args);
    void AddPointsToHeader();
    /// Counts the header's text up to the legend's progress, and moves the bar's end.
    void RollProgress();
    void EndClaim();

    Routine CreateDetailItem();
    void MakeRow(int index, const Detail& detail);
    void ScrollToTop();

    Ref<AchievementMainScrollView> mainScroll;
    Ref<AchievementSubView> subView;
    Ref<ScrollRect> mainScrollRect;
    Ref<Text> achievePro;
    ObjectRef bigReward1, bigReward2, bigReward3, artifact1, artifact2, artifact3, artifact;
    Ref<AchievementReward> achievementReward;
    ObjectRef obEffect, proObj, particleAddPoint, particlePoint;
    Ref<Image> proMask;
    Ref<AchievementDetailScrollView> detailScrollView;
    Ref<ScrollRect> detailScrollRect;
    /// Says why the detail list is empty.
    ObjectRef emptyTip;
    Ref<Text> bigRewardName;
    Ref<ActivityTipsPointer> mainRewardTips;  ///< explains the legend's reward on a press

    MsgAchievementInfo::Details achieveDetails;
    float subListHeight = 0;
    int mainIndex = 0;
    Vec3 desPos{0};
    float rotateSpeed = 18;
    bool isGetReward = false;
    bool isBatchBuilding = false;
    int rewardIndex = 0;
    Vec2 rewardPos{0}, particleStartPos{0};

    /// What the header shows, and the legend that a claim's points were meant for.
    int64_t shownProcess = 0;
    Shared<Detail> claimedLegend;
    int claimedPoints = 0;
    Tween textTween;
};

}  // namespace reef
