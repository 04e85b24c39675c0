/*
 * Shows achievements as rows with a fold-out panel and a claim button, and lays those rows out in
 * a scrolling list. SetData copies one detail of the model into a row's widgets and can run again
 * on the same row. A click toggles the row's own panel and triggers an event, on which the other
 * rows fold and the window has the list open or close the gap below. The list computes positions
 * from the row index and switches rows off outside a band around the top of the view, repeating
 * that test whenever rows are placed or the content has moved far enough.
 */
#include "activities/tasks/achievement/achievement_detail.h"

#include "activities/tasks/achievement.h"
#include "config/item_id.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/utils/number_format.h"
#include "core/utils/ui_helpers.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/requests/rewards.h"
#include "ui/notices/common_tips.h"

namespace reef {
namespace {

using Detail = MsgAchievementInfo::Detail;

constexpr std::string_view kAtlas = "atlas_achievement";
constexpr float kClaimGuardSeconds = 3;
/// How far above and below the top of the view a row stays switched on.
constexpr int kRowsAbove = 2;

struct Look {
    std::string_view background, fill;
    Color name, description, progress;
};

// Serves claimable rows as well as those in progress; the two differ in the button, its effect and
// the dot, which ApplyLook sets.
constexpr Look kOpenLook{"achievement_frame_blue", "achievement_process_yellow", Color::FromBytes(21, 107, 181),
                         Color::FromBytes(61, 114, 159), Color::FromBytes(61, 114, 159)};
constexpr Look kClaimedLook{"achievement_frame_yellow", "achievement_process_green", Color::FromBytes(203, 94, 41),
                            Color::FromBytes(133, 89, 53), Color::FromBytes(149, 89, 41)};

}  // namespace

void AchievementDetail::Describe(Members<AchievementDetail>& m) {
    REEF_FIELDS(AchievementDetail, tips, detailNode, btnEff, rewardPos, RedDot, btn, bgImg, rewardImg, processImg,
                receivedImg, detailrReceivedImg, detailRewardImg, achievePoint, textBtn, textReward, textAchieveName,
                textAchieveDetail, textAchieveProcess, textDetailDesc, textDetailState, detailAchievePoint,
                detailTextReward, detailId, achievement_id, isSelected, isReward, count, iconName);
    m.Method("OnClickDetail", &AchievementDetail::OnClickDetail);
    m.Method("OnBtnReward", &AchievementDetail::OnBtnReward);
    m.Method("DelayReward", &AchievementDetail::DelayReward);
}

// From its making to its end, not only while it is shown: rows far out of view are switched off.
void AchievementDetail::OnWake() {
    EventCenter::Listen(Events::EVT_CLICK_DETAIL_ACHIEVEMENT_ITEM, this, &AchievementDetail::OnDetailClicked);
    EventCenter::Listen(Events::EVT_GET_ACHIEVEMENT_REWARD, this, &AchievementDetail::OnRewarded);
}

void AchievementDetail::OnDestroy() {
    // Has to mirror OnWake pair for pair. Clear destroys the cloned rows whenever the list is
    // rebuilt, so rows come and go while the window stays open.
    EventCenter::Ignore(Events::EVT_CLICK_DETAIL_ACHIEVEMENT_ITEM, this, &AchievementDetail::OnDetailClicked);
    EventCenter::Ignore(Events::EVT_GET_ACHIEVEMENT_REWARD, this, &AchievementDetail::OnRewarded);
}

// Also runs on rows already in use, through RefreshList, so it first drops the claim guard and
// folds the panel that the previous content may have left open.
void AchievementDetail::SetData(const Detail& detail, int index) {
    isReward = false;
    // This is the row's place in the list, not an id from the model. Events carry it so that rows
    // can recognise themselves and the window can find the row.
    detailId = index;
    Fold();

    if (tips) ShowRewardTip(detail.itemId);
    ApplyLook(detail.state);
    iconName = detail.icon;
    // The raw count is kept for the claim event, while the labels below show it formatted.
    count = detail.count;
    achievement_id = detail.achievement_id;

    const SpritePtr icon = Asset::LoadSprite("atlas_icon", detail.icon, false);
    rewardImg->SetSprite(icon);
    detailRewardImg->SetSprite(icon);
    processImg->SetFillAmount(Achievement::Share(detail.process, detail.total));
    const bool claimed = detail.state == Detail::kClaimed;
    receivedImg->Object().SetActive(claimed);
    detailrReceivedImg->Object().SetActive(claimed);

    const std::string points = std::to_string(detail.achievement_point);
    achievePoint->SetText(points);
    detailAchievePoint->SetText(points);
    const std::string reward = Utils::FormatNumberReward(detail.count);
    textReward->SetText(reward);
    detailTextReward->SetText(reward);
    textAchieveName->SetText(detail.title);
    textAchieveDetail->SetText(detail.desc);
    textAchieveProcess->SetText(fmt::format("{}/{}", detail.process, detail.total));
    textDetailDesc->SetText(detail.longDesc);
    // A bare date would not say what it is, and an achievement not yet reached would leave the line blank.
    textDetailState->SetText(detail.completions_date.empty()
                                 ? Config::Str("string_achievement_not_done")
                                 : Config::Str("string_achievement_done_on") + detail.completions_date);
}

// A currency's tip gives its name alone; an item unknown to the tables leaves the tip as it was.
void AchievementDetail::ShowRewardTip(int itemId) {
    if (itemId == ItemId::kDiamond || itemId == ItemId::kGold) {
        tips->title = tips->desc = Config::Str(itemId == ItemId::kDiamond ? "string_zuanshi" : "string_jinbi");
    } else if (const auto item = Config::GetItem(itemId)) {
        tips->title = Config::Str(item->itemName);
        tips->desc = Config::Str(item->itemDesc);
    }
}

void AchievementDetail::ApplyLook(int state) {
    const Look& look = state == Detail::kClaimed ? kClaimedLook : kOpenLook;
    bgImg->SetSprite(Asset::LoadSprite(kAtlas, look.background));
    processImg->SetSprite(Asset::LoadSprite(kAtlas, look.fill));
    textAchieveName->SetColor(look.name);
    textAchieveDetail->SetColor(look.description);
    textAchieveProcess->SetColor(look.progress);

    const bool claimable = state == Detail::kClaimable;
    // In progress, the button shows grey and cannot be pressed; claimable, it is normal and lit by
    // the effect and the dot; claimed, it is hidden.
    btn->Object().SetActive(state != Detail::kClaimed);
    btn->SetInteractable(claimable);
    // Both directions must be set, because a refilled row may still be grey from its time in
    // progress.
    claimable ? Utils::SetNormal(btn->GetComponent<Image>()) : Utils::SetGray(btn->GetComponent<Image>());
    claimable ? Utils::SetNormal(textBtn) : Utils::SetGray(textBtn);
    btnEff->SetActive(claimable);
    RedDot->SetActive(claimable);
    textBtn->SetText(claimable                      ? Config::Str("string_lingqu")
                     : state == Detail::kInProgress ? Config::Str("string_weidacheng")
                                                    : "");
}

void AchievementDetail::OnClickDetail() {
    // Toggled before the event, which this row hears as well: OnDetailClicked sees its own index
    // and leaves the panel as set here, while the other rows fold.
    isSelected = !isSelected;
    detailNode->SetActive(isSelected);
    EventCenter::Trigger(Events::EVT_CLICK_DETAIL_ACHIEVEMENT_ITEM, {detailId, achievement_id});
}

void AchievementDetail::OnBtnReward() {
    // Drops repeated presses until DelayReward runs after three seconds or SetData refills the
    // row, so that one claim is not sent twice in quick succession.
    if (isReward) return;
    isReward = true;
    EventCenter::Trigger(Events::EVT_ACHIEVEMENT_GUIDE_DONE);
    CallAfter(kClaimGuardSeconds, &AchievementDetail::DelayReward);
    // OnEvtClickGetReward reads these by position: where the reward starts, where the points
    // start, icon, count, row index. The event precedes the request so that the window knows the
    // start points when the reward arrives.
    EventCenter::Trigger(Events::EVT_CLICK_ACHIEVEMENT_REWARD_BTN,
                         {rewardPos->Position(), achievePoint->Object().Position(), iconName, count, detailId});
    NetSender::SendGetAchievementReward(achievement_id, Achievement::main_id);
}

void AchievementDetail::OnDetailClicked(const Args& args) {
    if (args.Int(0) != detailId) Fold();
}

void AchievementDetail::OnRewarded() { Fold(); }

void AchievementDetail::Fold() {
    isSelected = false;
    detailNode->SetActive(false);
}

void AchievementDetailScrollView::Describe(Members<AchievementDetailScrollView>& m) {
    REEF_FIELDS(AchievementDetailScrollView, cellHeight, detailHeight, visibleCellCount);
}

void AchievementDetailScrollView::OnWake() { orignal = Object().Child(0); }

ObjectRef AchievementDetailScrollView::Copy(int index) {
    if (!orignal) return nullptr;
    const ObjectRef row = index == 0 ? orignal : Clone(*orignal, Object());
    // Copies are numbered, so that scripts can tell the rows apart.
    if (index > 0) row->SetName(fmt::format("{}{}", orignal->Name(), index));
    row->SetActive(true);
    if (std::ssize(rowNodes) <= index) rowNodes.resize(index + 1);
    rowNodes[index] = row;
    rowRects = rowNodes;
    Place(index, 0);
    // The depth follows the index just copied, so rows must be made in ascending order: index 3
    // gives 98 * 4 = 392.
    SetBottom(cellHeight * (index + 1));
    // Needs the position that Place has just set. With the content at 0, row 4 at -392 stays on
    // and row 5 at -490 is switched off.
    if (index > 0) SetCellVisible(row);
    return row;
}

void AchievementDetailScrollView::Clear() {
    rowRects.clear();
    rowNodes.clear();
    for (int i = Object().ChildCount() - 1; i > 0; --i) DestroyNow(Object().Child(i));
    if (orignal) {
        orignal->SetActive(false);
        // The template doubles as row 0 and may have been given a guide pointer; left in place, it
        // would be cloned into the rows made next.
        if (const ObjectRef pointer = orignal->Find("guide_get_reward")) DestroyNow(*pointer);
    }
    SetBottom(0);
}

void AchievementDetailScrollView::InsertItem(int index) {
    // Closes any earlier gap first. With four rows and index 1, row 2 then goes from -196 to -352
    // and row 3 from -294 to -450, while the depth becomes 98 * 5 + 156 = 646.
    ResetList();
    for (int i = RowCount() - 1; i > index; --i) {
        Place(i, detailHeight);
        SetCellVisible(rowNodes[i]);
    }
    SetBottom(cellHeight * (RowCount() + 1) + detailHeight);
}

void AchievementDetailScrollView::ResetList() {
    for (int i = 0; i < RowCount(); ++i) {
        Place(i, 0);
        SetCellVisible(rowNodes[i]);
    }
    SetBottom(cellHeight * RowCount());
}

void AchievementDetailScrollView::RefreshList(int index) {
    // A lasting empty list, so that the reference below has something to bind to when the
    // sub-category is not in the dictionary.
    static const MsgAchievementInfo::Details kNone;
    const auto listed = Achievement::achieveDetailsDict.find(Achievement::sub_id);
    // A sub_id of 0 means that no sub-category is chosen, and the main category's own details are
    // taken.
    const auto& details = Achievement::sub_id == 0                          ? Achievement::mainAchieveDetails
                          : listed == Achievement::achieveDetailsDict.end() ? kNone
                                                                            : listed->second;
    // Rows and details are paired by index below, so their counts must agree; on a mismatch the
    // list stays untouched. The index serves just for this check, as all rows are refilled.
    if (index >= RowCount() || RowCount() != std::ssize(details)) return;
    rowRects = rowNodes;
    for (int i = 0; i < RowCount(); ++i) {
        rowNodes[i]->GetComponent<AchievementDetail>()->SetData(*details[i], i);
        // SetData has folded the panel, so the row returns to its place without a gap.
        Place(i, 0);
        SetCellVisible(rowNodes[i]);
    }
    SetBottom(cellHeight * RowCount());
}

void AchievementDetailScrollView::UpdateItemVisible(Vec2 contentPosition) {
    const int offset = static_cast<int>(contentPosition.y);
    // The stored offset changes only when a move is acted on, so small steps add up. At a row
    // height of 98, a move from 0 to 49 is ignored and one to 50 is not.
    if (std::abs(offset - contentOffsetY) <= cellHeight / 2) return;
    contentOffsetY = offset;
    for (const ObjectRef& row : rowNodes) SetCellVisible(row);
}

void AchievementDetailScrollView::SetCellVisible(ObjectRef row) {
    // The row's distance from the top of the view, negative below it. With the content moved up by
    // 300, row 2 at -196 gives 104 and stays on, row 1 at -98 gives 202 and passes the upper limit
    // of 196, and row 9 at -882 gives -582 and falls below -490.
    const float y = static_cast<float>(contentOffsetY + static_cast<int>(row->AnchoredPosition().y));
    row->SetActive(y > -visibleCellCount * cellHeight && y < kRowsAbove * cellHeight);
}

void AchievementDetailScrollView::Place(int index, float extra) {
    const ObjectRef row = rowNodes[index];
    // Positions grow downwards as negative numbers, and extra is the height of an unfolded panel
    // above this row. Call SetCellVisible after this, since it reads the position.
    row->SetAnchoredPosition({row->AnchoredPosition().x, -cellHeight * index - extra});
}

void AchievementDetailScrollView::SetBottom(float depth) { Object().SetSize({Object().Size().x, depth}); }

REEF_COMPONENT(AchievementDetail);
REEF_COMPONENT(AchievementDetailScrollView);

}  // namespace reef
