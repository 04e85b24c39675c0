/*
 * Runs the achievements window: it builds the category list, opens a category, fills the detail
 * list, and animates claims and the header's progress. Rows report clicks as events, and the
 * handlers here update the selection kept in Achievement's static fields, then rebuild from the
 * model or request new data. Opening a category places the sub list, makes room for it and
 * triggers a click on the first sub-category, whose handler builds the details. A claim runs in
 * steps: the button's event stores the start points, the reward event starts the flights and a
 * refresh, and the end of the points' flight updates rows and header.
 */
#include "activities/tasks/achievement/achievement_main.h"

#include "activities/tasks/achievement.h"
#include "activities/tasks/achievement/achievement_categories.h"
#include "activities/tasks/achievement/achievement_detail.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "engine/text/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "net/requests/account.h"
#include "net/requests/rewards.h"
#include "player/wallet.h"
#include "ui/notices/common_tips.h"
#include "ui/red_dots/game_notify.h"
#include "ui/rewards/gift_item.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

// Must equal the cellHeight of the main list: InitSubView places the sub list with this constant,
// while the list opens the gap with its own value.
constexpr float kMainRowHeight = 73;
// An id, not an index into the list; 0 is used for no sub-category chosen.
constexpr int kFirstSub = 1;
/// Lists this long are built a few rows a frame.
constexpr int kBatchFrom = 40, kRowsPerFrame = 11;

// The header's bar: its fill runs 420 units, and its empty end follows the fill.
constexpr float kBarLength = 420, kEndReach = 500, kEndHeight = 24, kShortEnd = 100, kShortEndFrom = 0.8f;

constexpr float kGuardSeconds = 4, kHeaderStepSeconds = 0.8f;
constexpr Vec2 kRewardFlightEnd{0, -331};

// The legend's big rewards, each with its picture.
constexpr int kBigRewards[] = {3554, 3555, 3556};

float Ratio(const MsgAchievementInfo::Detail& legend) { return Achievement::Share(legend.process, legend.total); }

Vec2 LocalOf(ObjectRef space, Vec2 world) { return Vec2(space->ToLocal(Vec3(world, 0))); }

}  // namespace

void AchievementReward::Describe(Members<AchievementReward>& m) { REEF_FIELDS(AchievementReward, textCount, icon); }

void AchievementReward::SetRewardData(std::string_view iconName, int64_t) {
    icon->SetSprite(Asset::LoadSprite("atlas_icon", iconName, false));
}

void AchievementMain::Describe(Members<AchievementMain>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(AchievementMain, mainRewardTips, mainScroll, subView, mainScrollRect, achievePro, bigReward1,
                bigReward2, bigReward3, artifact1, artifact2, artifact3, achievementReward, obEffect, proObj,
                particleAddPoint, particlePoint, proMask, detailScrollView, detailScrollRect, emptyTip, bigRewardName,
                rotateSpeed, mainIndex, isGetReward, isBatchBuilding, rewardIndex, subListHeight);
    m.Method("OnBtnClose", &AchievementMain::OnBtnClose);
    m.Method("OnBtnRules", &AchievementMain::OnBtnRules);
    m.Method("ClickSubView", &AchievementMain::ClickSubView);
    m.Method("ShowMainView", &AchievementMain::ShowMainView);
    m.Method("InitDetail", &AchievementMain::InitDetail);
}

void AchievementMain::OnEnable() {
    // These must be in place before ShowMainView runs, as it opens the first sub-category by
    // triggering an event that is answered here.
    Hear(Events::EVT_CLICK_MAIN_ACHIEVEMENT_ITEM, &AchievementMain::OnEvtMainAchieveItem);
    Hear(Events::EVT_CLICK_SUB_ACHIEVEMENT_ITEM, &AchievementMain::OnEvtSubAchieveItem);
    Hear(Events::EVT_CLICK_DETAIL_ACHIEVEMENT_ITEM, &AchievementMain::OnEvtDetailAchieveItem);
    Hear(Events::EVT_CLICK_ACHIEVEMENT_REWARD_BTN, &AchievementMain::OnEvtClickGetReward);
    Hear(Events::EVT_GET_ACHIEVEMENT_REWARD, &AchievementMain::OnEvtShowRewardEff);
    Hear(Events::EVT_GET_ACHIEVEMENT_All_REWARD, &AchievementMain::OnEvtUpdateProgress);
}

void AchievementMain::OnStart() {
    detailScrollRect->onValueChanged.Add(this, &AchievementMain::UpdateOffsetsScroll);
    // The rows have to exist first, because ShowMainView looks up the active category in
    // mainItemDic.
    InitMainScroll();
    ShowMainView();
}

void AchievementMain::Update() {
    // Scaling by the frame time makes rotateSpeed an angle per second. Nothing turns until
    // ShowBigReward has picked an artifact.
    if (artifact) artifact->SetLocalAngle(artifact->LocalAngle() + rotateSpeed * Time::Delta());
}

void AchievementMain::InitMainScroll() {
    for (int i = 0; i < std::ssize(Achievement::achieveMains); ++i) {
        const ObjectRef row = mainScroll->Copy(i);
        if (!row) break;
        const auto item = row->GetComponent<AchievementMainItem>();
        item->SetData(i);
        mainScroll->mainItemDic[item->mainId] = item;
    }
}

void AchievementMain::ShowMainView() {
    SetMainProgress();
    if (const auto row = mainScroll->mainItemDic.find(Achievement::main_id); row != mainScroll->mainItemDic.end())
        row->second->SetSelected();
    // The order matters from here: InitSubView needs mainIndex and yields subListHeight, which
    // OpenMainList uses for the gap. The index is negative when the category is not listed.
    mainIndex = Achievement::GetAchieveMainDataIndex(Achievement::main_id);
    InitSubView();
    OpenMainList();
    // A reply may name any sub-category as the active one, or none; the window always opens on the first and lists it.
    Achievement::sub_id = 0;
    // OnEvtSubAchieveItem ignores an id equal to sub_id, so without the reset to 0 a window
    // already on the first sub-category would not rebuild its details.
    EventCenter::Trigger(Events::EVT_CLICK_SUB_ACHIEVEMENT_ITEM, {kFirstSub, Achievement::main_id});
}

void AchievementMain::SetMainProgress() {
    const Shared<Detail>& legend = Achievement::legend;
    // Without a legend the header keeps what it shows.
    if (!legend) return;
    ShowBigReward();
    proObj->SetActive(Ratio(*legend) != 0);
    // Remembers the number on display, from which RollProgress counts on.
    shownProcess = legend->process;
    achievePro->SetText(fmt::format("{}/{}", legend->process, legend->total));
    MoveProgressEnd(0);
}

void AchievementMain::ShowBigReward() {
    const Shared<Detail>& legend = Achievement::legend;
    const auto item = legend ? Config::GetItem(legend->itemId) : nullptr;
    if (!item) return;
    if (mainRewardTips) {
        mainRewardTips->title = Config::Str(item->itemName);
        mainRewardTips->desc = Config::Str(item->itemDesc);
    }
    bigRewardName->SetText(Config::Str(item->itemName));
    const ObjectRef pictures[] = {bigReward1, bigReward2, bigReward3}, turning[] = {artifact1, artifact2, artifact3};
    const auto shown = std::ranges::find(kBigRewards, legend->itemId);
    // The name and tip are already set here; an item without a picture of its own leaves the
    // pictures and the turning artifact as they were.
    if (shown == std::end(kBigRewards)) return;
    const auto index = shown - std::begin(kBigRewards);
    for (int i = 0; i < std::ssize(pictures); ++i) pictures[i]->SetActive(i == index);
    // Picture and artifact share an index: item 3555 is at index 1, so bigReward2 shows and
    // artifact2 turns.
    artifact = turning[index];
}

void AchievementMain::MoveProgressEnd(float seconds) {
    // Reads the legend unchecked, so callers must have made sure that there is one.
    const float ratio = Ratio(*Achievement::legend);
    const Vec3 end(ratio * kBarLength, 0, 0);
    seconds > 0 ? RunAction(proMask->Object(), GAction::MoveTo(seconds, end)) : proMask->Object().SetLocalPosition(end);
    // A ratio of 0.5 puts the end at 210 with a width of 250. From 0.8 on the width stays at 100,
    // which is also what the formula gives at 0.8, so it does not jump there. The width changes at
    // once, even when the position is animated.
    const float width = ratio >= kShortEndFrom ? kShortEnd : (1 - ratio) * kEndReach;
    proMask->Object().SetSize({width, kEndHeight});
}

void AchievementMain::InitSubView() {
    // Loaded on first use and kept; later categories refill the same view.
    if (!subView) {
        subView = Asset::LoadPrefab<AchievementSubView>(mainScrollRect->content, "ui_achievement", "sub_detail");
    }
    if (mainIndex < 0) {
        // A category that the reply does not list has no row to open under.
        subView->Clear();
        subListHeight = 0;
        return;
    }
    subListHeight = subView->InitList();
    // One row height below the top of the chosen row: index 2 gives -146 - 73 = -219, where the
    // gap begins.
    subView->Object().SetAnchoredPosition({0, -kMainRowHeight * mainIndex - kMainRowHeight});
}

void AchievementMain::OpenMainList() {
    if (mainIndex < 0) return mainScroll->ResetList();
    mainScroll->InsertItem(mainIndex, subListHeight);
}

void AchievementMain::OnEvtMainAchieveItem(const Args& args) {
    const int mainId = args.Int(0);
    // The running sequence would go on to refresh detail rows that this click is about to replace.
    // Stopping it also skips EndClaim, so the claim state has to be cleared separately further on.
    if (isGetReward) StopAllActions(obEffect);
    // The row was clicked while open, so the sub list closes; sub_id returns to 0 so that the next
    // opening is not taken for a repeat.
    if (!args.Bool(1)) {
        subView->Clear();
        mainScroll->ResetList();
        Achievement::sub_id = 0;
        return;
    }
    // Forgets the unfolded achievement, whose row belongs to the list being left.
    Achievement::achievement_id = -1;
    // The model still holds this category, so it is reopened without a request.
    if (mainId == Achievement::main_id) {
        Achievement::sub_id = 0;
        mainScroll->mainItemDic.at(mainId)->SetSelected();
        mainIndex = Achievement::GetAchieveMainDataIndex(mainId);
        InitSubView();
        OpenMainList();
        EventCenter::Trigger(Events::EVT_CLICK_SUB_ACHIEVEMENT_ITEM, {kFirstSub, Achievement::main_id});
        // Comes after the click on the first sub-category, because being chosen hides that row's
        // dot and it should not hold back the report.
        return CheckRedDot();
    }
    particleAddPoint->SetActive(false);
    particlePoint->SetActive(false);
    isGetReward = false;
    Achievement::main_id = mainId;
    Achievement::sub_id = 0;
    const int index = Achievement::GetAchieveMainDataIndex(mainId);
    if (index < 0) return;
    mainIndex = index;
    // Set before sending, so that the mode is in place when the reply is handled.
    Achievement::listType = Achievement::kRebuildMain;
    NetSender::SendGetAchievementInfo(mainId, 0, 0);
}

void AchievementMain::CheckRedDot() {
    const std::string name = Format(Achievement::kCategoryDot, Achievement::main_id);
    if (!mainScroll->mainItemDic.contains(Achievement::main_id) || !GameNotify::Inst().GetNotify(name)) return;
    for (const auto& [sub, item] : subView->achievementSubItems) {
        // One sub row still showing a dot keeps the category's dot from being reported.
        if (item->isRedDot) return;
    }
    NetSender::ReportNotify(name);
}

void AchievementMain::OnEvtSubAchieveItem(const Args& args) {
    // A click on the open sub-category would otherwise rebuild the same list and cut a running
    // claim short.
    if (args.Int(0) == Achievement::sub_id) return;
    particleAddPoint->SetActive(false);
    particlePoint->SetActive(false);
    isGetReward = false;
    Achievement::sub_id = args.Int(0);
    InitSubDetail();
}

void AchievementMain::ClickSubView() {
    if (!subView) return;
    const auto& items = subView->achievementSubItems;
    // Repeats the click for the sub-category already open. The window ignores it because the id is
    // unchanged, but the sub rows hear it and renew their looks and dots.
    if (const auto item = items.find(Achievement::sub_id); item != items.end()) item->second->OnClickItem();
}

void AchievementMain::InitSubDetail() {
    Achievement::isSubUnfold = false;
    // Stops a CreateDetailItem still under way at its next row, which would otherwise add the
    // former sub-category's rows to the list built here.
    isBatchBuilding = false;
    detailScrollView->Clear();
    const auto details = Achievement::achieveDetailsDict.find(Achievement::sub_id);
    if (details != Achievement::achieveDetailsDict.end()) {
        for (int i = 0; i < std::ssize(details->second); ++i) MakeRow(i, *details->second[i]);
    }
    ShowEmpty();
    ScrollToTop();
    EventCenter::Trigger(Events::EVT_RESET_ACHIEVEMENT_GUIDE_HAND);
}

void AchievementMain::InitDetail() {
    detailScrollView->Clear();
    if (Achievement::sub_id == 0) Achievement::sub_id = kFirstSub;
    const auto details = Achievement::achieveDetailsDict.find(Achievement::sub_id);
    // The routine spans several frames, so it works on a copy of the list that a change of the
    // dictionary in between cannot affect.
    achieveDetails = details == Achievement::achieveDetailsDict.end() ? MsgAchievementInfo::Details{} : details->second;
    Achievement::isSubUnfold = false;
    // Shorter lists are built at once below. Of 40 rows, 11 are made in each of the first three
    // steps and the last 7 in the fourth.
    if (std::ssize(achieveDetails) >= kBatchFrom) {
        isBatchBuilding = true;
        StartRoutine(CreateDetailItem());
        return;
    }
    for (int i = 0; i < std::ssize(achieveDetails); ++i) MakeRow(i, *achieveDetails[i]);
    ShowEmpty();
    ScrollToTop();
}

Routine AchievementMain::CreateDetailItem() {
    for (int i = 0; i < std::ssize(achieveDetails); ++i) {
        // Tested before each row, since another sub-category may have been opened while the
        // routine waited for a frame.
        if (!isBatchBuilding) co_return;
        MakeRow(i, *achieveDetails[i]);
        if ((i + 1) % kRowsPerFrame == 0) co_await NextFrame();
    }
    ShowEmpty();
    ScrollToTop();
    EventCenter::Trigger(Events::EVT_RESET_ACHIEVEMENT_GUIDE_HAND);
}

void AchievementMain::MakeRow(int index, const Detail& detail) {
    if (const ObjectRef row = detailScrollView->Copy(index))
        row->GetComponent<AchievementDetail>()->SetData(detail, index);
}

void AchievementMain::ShowEmpty() { emptyTip->SetActive(detailScrollView->RowCount() == 0); }

void AchievementMain::ScrollToTop() { detailScrollRect->SetVerticalPosition(1); }

void AchievementMain::UpdateOffsetsScroll(Vec2) {
    // The visibility test needs the content's offset in layout units, so it is read from the
    // content itself and the event's argument is left unused.
    detailScrollView->UpdateItemVisible(detailScrollView->Object().AnchoredPosition());
}

void AchievementMain::OnEvtDetailAchieveItem(const Args& args) {
    constexpr float kScrollSeconds = 0.25f;
    const int index = args.Int(0);
    const int64_t id = args.Long(1);
    // With a single row there is nowhere to scroll.
    const int rows = detailScrollView->Object().ChildCount();
    // The scroll position is 1 at the top and 0 at the bottom. With five rows, index 2 gives 1 - 2
    // / 4 = 0.5 and the last row gives 0.
    const float target = rows > 1 ? 1 - static_cast<float>(index) / static_cast<float>(rows - 1) : 1;
    const float from = detailScrollRect->VerticalPosition();
    Tweens::Number(Object(), from, std::clamp(target, 0.f, 1.f), kScrollSeconds,
                   {this, [this](float share) { detailScrollRect->SetVerticalPosition(share); }});
    // Opens the gap when nothing is unfolded or another achievement was clicked; a second click on
    // the same one closes it. This has to keep pace with the row, which toggles its own panel.
    if (!Achievement::isSubUnfold || id != Achievement::achievement_id) {
        Achievement::isSubUnfold = true;
        Achievement::achievement_id = id;
        detailScrollView->InsertItem(index);
    } else {
        detailScrollView->ResetList();
        Achievement::isSubUnfold = false;
    }
}

void AchievementMain::OnEvtClickGetReward(const Args& args) {
    // The order of the arguments is fixed by AchievementDetail::OnBtnReward. The start points
    // arrive in world coordinates and are converted to the anchor's space before use.
    rewardPos = Vec2(args[0].Components());
    particleStartPos = Vec2(args[1].Components());
    rewardIndex = args.Int(4);
    isGetReward = true;
    CallAfter(kGuardSeconds, &AchievementMain::PreventQuickClick);
    const ObjectRef flying = achievementReward->Object();
    flying->SetLocalPosition(LocalOf(anchor, rewardPos));
    achievementReward->SetRewardData(args.String(2), args.Long(3));
    // Placed and given its picture now, but kept hidden until OnEvtShowRewardEff starts the
    // flight.
    flying->SetActive(false);
    flying->SetLocalScale(1);
}

void AchievementMain::OnEvtShowRewardEff(const Args& args) {
    const auto& rewards = args.Get<std::vector<MsgGiftItem>>(0);
    if (rewards.empty()) return;
    EventCenter::Trigger(PropertyEvents::event_add_property, {rewards.front()._evtId});
    // Kept before the refresh is requested, so that AddPointsToHeader can tell whether a new
    // legend has arrived in the meantime.
    claimedLegend = Achievement::legend;
    claimedPoints = args.Int(3);
    // Marks the reply as a refresh: sub rows renew their dots on EVT_SHOW_ACHIEVEMENT_MAIN when
    // this is 0.
    Achievement::listType = 0;
    NetSender::SendGetAchievementInfo(Achievement::main_id, 0, Achievement::sub_id);

    if (!obEffect) return;
    // The effect's resting place is its target, so it is read before the next line moves the
    // effect to the start.
    desPos = obEffect->LocalPosition();
    obEffect->SetLocalPosition(LocalOf(anchor, particleStartPos));
    // Fade, flight and pause take about 0.8 seconds before the points are added, and EndClaim
    // follows a second later.
    RunAction(obEffect,
              GAction::Sequence(GAction::Show(), GAction::FadeTo(0.1f, 1),
                                GAction::MoveTo(0.6f, desPos)->Ease(EaseType::SineOut), GAction::DelayTime(0.1f),
                                GAction::CallFunc(this, &AchievementMain::AddPointsToHeader), GAction::Hide(),
                                GAction::DelayTime(1), GAction::CallFunc(this, &AchievementMain::EndClaim)));

    if (!achievementReward) return;
    const ObjectRef flying = achievementReward->Object();
    // The previous flight shrank it to 0, so without this reset the next one would start
    // invisible.
    flying->SetLocalScale(1);
    Audio::PlayEffect("achievement_reward");
    // An earlier flight still running would move and scale the same object against the new one.
    StopAllActions(flying);
    RunAction(flying, GAction::Sequence(GAction::Show(), GAction::ScaleTo(0.2f, 1.5f)->Ease(EaseType::SineIn),
                                        GAction::Spawn(GAction::MoveTo(1, kRewardFlightEnd)->Ease(EaseType::SineOut),
                                                       GAction::ScaleTo(1, 0)),
                                        GAction::Hide()));
}

void AchievementMain::AddPointsToHeader() {
    proObj->SetActive(true);
    // Refills the rows now that the points have landed; it does nothing if the number of details
    // has changed since they were built.
    detailScrollView->RefreshList(rewardIndex);
    particlePoint->SetActive(true);
    Shared<Detail>& legend = Achievement::legend;
    if (legend) {
        // The refresh that the claim asked for may have brought a legend that counts these points already.
        if (legend == claimedLegend) legend->process += claimedPoints;
        RollProgress();
    }
    particleAddPoint->SetActive(true);
    // The rows fold on the reward event, so the next click on any of them must open its panel.
    Achievement::isSubUnfold = false;
    ShowBigReward();
}

void AchievementMain::EndClaim() {
    particleAddPoint->SetActive(false);
    particlePoint->SetActive(false);
    isGetReward = false;
}

void AchievementMain::OnEvtUpdateProgress(const Args& args) {
    Shared<Detail>& legend = Achievement::legend;
    if (!legend) return;
    legend->process += args.Int(0);
    // A claim still in flight then finds no match in AddPointsToHeader and does not add its points
    // on top of these.
    claimedLegend = nullptr;
    RollProgress();
}

void AchievementMain::RollProgress() {
    constexpr float kTextSeconds = 1, kBarSeconds = 0.6f;
    // The exchange yields the number on display as the start and stores the new one, so a roll
    // from 40 to 50 leaves 50 for the next. Callers must have checked the legend; the total is
    // copied because the legend may be replaced while the text is rolling.
    const int64_t from = std::exchange(shownProcess, Achievement::legend->process), total = Achievement::legend->total;
    // Two tweens at once would write different numbers into the same text.
    textTween.Kill();
    textTween = Tweens::Number(
        Object(), static_cast<float>(from), static_cast<float>(shownProcess), kTextSeconds,
        {this, [this, total](float value) { achievePro->SetText(fmt::format("{}/{}", std::llround(value), total)); }});
    MoveProgressEnd(kBarSeconds);
}

void AchievementMain::OnBtnClose() {
    Audio::PlayEffect("window_hide");
    // Just announces the wish to close; hiding the window is left to whoever listens.
    EventCenter::Trigger(Events::EVT_HIDE_ACHIEVEMENT_MAIN);
}

void AchievementMain::OnBtnRules() { UIPopup::Load("ui_achievement", "achievement_rules", false); }

REEF_COMPONENT(AchievementReward);
REEF_COMPONENT(AchievementMain);

}  // namespace reef
