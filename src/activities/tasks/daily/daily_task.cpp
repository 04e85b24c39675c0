/*
 * Shows the state held in `ActivityDailyTask` and turns presses on the boxes into claims, without
 * writing to that state itself. `OnWake` asks the server for an update, and `OnEvtShow` later
 * builds the rows and the bar from what has been stored. A press on a claimable box sends a claim,
 * or opens the lottery window for the last box, and the answer comes back as an event. The
 * handlers read `rewardStatue` and `gifts` at once, so both must be filled before those events are
 * triggered.
 */
#include "activities/tasks/daily/daily_task.h"

#include <algorithm>

#include "activities/tasks/daily/daily_task_item.h"
#include "activities/tasks/daily/daily_task_lottery.h"
#include "config/items.h"
#include "config/tasks.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/utils/number_format.h"
#include "engine/render/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "net/net_sender.h"
#include "ui/lists/ui_scroll_view.h"
#include "ui/rewards/game_reward.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

// Counts from 0, so this is 4, while the level in the config and in claims counts from 1 and is 5
// for the same box.
constexpr int kLotteryBox = ActivityDailyTask::kBoxCount - 1;
constexpr float kRowDelay = 0.05f;
constexpr float kRestScale = 0.3f;
constexpr Vec2 kPrizeGoal{285, -168};
constexpr float kAnswerSeconds = 6;

constexpr int kLuckyCells = 8;

/// The lucky cells, least likely first.
std::vector<Config::Row<Config::DailyQuestLucky>> RarestLuckyCells() {
    std::vector<Config::Row<Config::DailyQuestLucky>> cells;
    for (int position = 1; position <= kLuckyCells; ++position) {
        if (auto cell = Config::GetDailyQuestLucky(position)) cells.push_back(std::move(cell));
    }
    // Ascending order puts the smallest probability first, and the stable sort keeps cells of
    // equal probability in board order. Positions without a config row were skipped above, so the
    // result may hold fewer than eight.
    std::ranges::stable_sort(cells, {}, [](const auto& cell) { return cell->probability; });
    return cells;
}

void SendClaim(int level) { NetSender::SendFishMsg("daily_quest", "reward", {{"rewardLevel", level}}); }

// One beat lasts 0.75 + 0.75 + 0.5 = 2 seconds and ends on the scale of a resting box. It never
// finishes by itself, so `Refresh` has to stop it.
ActionPtr Pulse() {
    return GAction::RepeatForever(GAction::Sequence(GAction::ScaleTo(0.75f, 0.33f), GAction::ScaleTo(0.75f, 0.28f),
                                                    GAction::ScaleTo(0.5f, kRestScale)));
}

}  // namespace

REEF_COMPONENT(DailyTask);

void DailyTask::Describe(Members<DailyTask>& m) {
    m.Base<Component>();
    REEF_FIELDS(DailyTask, scrooView, activeValue, slider, toggleGroup, toggles, bubbles, tips, boxes, bigPrize, empty);
}

// The share of points is scaled by a factor that grows with `value`. For 25 of 100 the result is
// 0.25 * 0.55 * 1.1 = 0.151, and for 50 of 100 it is 0.5 * 0.7 * 1.1 = 0.385. The steps compare
// points, not the share, so they do not move when `sum` changes.
float DailyTask::CaclPercent(int value, int sum) {
    if (sum <= 0) return value > 0 ? 1.f : 0.f;  // a day without a last box is full as soon as it has points
    const float f = value <= 25    ? 0.55f
                    : value <= 50  ? 0.7f
                    : value <= 75  ? 0.82f
                    : value <= 100 ? 0.86f
                    : value <= 110 ? 0.94f
                                   : 1.f;
    return static_cast<float>(value) / static_cast<float>(sum) * f * 1.1f;
}

void DailyTask::OnWake() {
    NetSender::SendFishMsg("daily_quest", "update");
    for (int box = 0; box < static_cast<int>(toggles.size()); ++box) {
        // The index is captured by value because the listener outlives the loop.
        toggles[box]->onValueChanged.Add(this, [this, box](bool on) { OnToggle(box, on); });
    }
    FillTips();
    Refresh();
    PlayPrizeIntro();
    // If the task list has come by then, `heard` is set and `OnNoAnswer` changes nothing.
    CallAfter(kAnswerSeconds, &DailyTask::OnNoAnswer);
}

void DailyTask::OnNoAnswer() {
    if (!heard) empty->SetText(Config::Str("string_activity_no_answer"));
}

void DailyTask::OnEnable() {
    Hear(Events::EVT_DAILY_RELOAD, &DailyTask::Refresh);
    Hear(Events::EVT_DAILY_SHOW_MAINVIEW, &DailyTask::OnEvtShow);
    Hear(Events::EVT_DAILY_BOX_GETREWARD, &DailyTask::OnEvtGetReward);
    Hear(Events::EVT_DAILY_BOX_BIGREWARD, &DailyTask::OnLateBigReward);
}

void DailyTask::Update() {
    if (!Input::PointerWentUp()) return;
    // A release that follows a toggle change only clears the flag, so a tip just opened stays up.
    // A release without such a change is a press elsewhere, and switches off the toggles that are
    // on.
    if (anyTogglesClicked) {
        anyTogglesClicked = false;
        return;
    }
    for (const Ref<Toggle>& toggle : toggles) {
        if (toggle->IsOn()) toggle->SetOn(false);
    }
}

void DailyTask::PlayPrizeIntro() {
    if (!bigPrize) return;
    const auto up = [] { return GAction::ScaleTo(0.5f, 1.1f); };
    const auto down = [] { return GAction::ScaleTo(0.5f, 1.f); };
    // Five half-second scalings, then 0.75 seconds of shrinking and moving together: the prize is
    // hidden after 3.25 seconds.
    RunAction(bigPrize, GAction::Sequence(
                            up(), down(), up(), down(), up(),
                            GAction::Spawn(GAction::ScaleTo(0.75f, 0.1f), GAction::MoveTo(0.75f, Vec3(kPrizeGoal, 0))),
                            GAction::Hide()));
}

// Each box's tip shows its threshold, which also stands under the box, and its two prizes.
void DailyTask::FillTips() {
    const auto show = [](const ObjectRef& cell, const std::string& icon, int count) {
        cell->FindDeep("icon")->GetComponent<Image>()->SetSprite(Asset::LoadSprite("atlas_icon", icon));
        cell->FindDeep("count")->GetComponent<Text>()->SetText(count > 0 ? Utils::FormatNumber(count) : "");
    };
    for (int box = 0; box < static_cast<int>(tips.size()); ++box) {
        const auto row = Config::GetDailyQuestReward(box + 1);
        // A box without a config row keeps whatever its tip already holds.
        if (!row) continue;
        const bool isLottery = box == kLotteryBox;
        if (isLottery) {
            // The last box is a draw: its tip shows the two rarest prizes.
            const auto rarest = RarestLuckyCells();
            for (size_t i = 0; i < 2; ++i) {
                const ObjectRef cell = tips[box]->FindDeep(i == 0 ? "reward1" : "reward2");
                // With fewer than two lucky cells the spare slot is hidden, and the same test
                // below keeps the index inside the list.
                cell->SetActive(i < rarest.size());
                if (i < rarest.size()) show(cell, rarest[i]->icon, rarest[i]->number);
            }
        } else {
            show(tips[box]->FindDeep("reward1"), row->reward1_icon, row->reward1_number);
            show(tips[box]->FindDeep("reward2"), row->reward2_icon, row->reward2_number);
        }
        tips[box]->FindDeep("need")->GetComponent<Text>()->SetText(
            Config::StrFormat(isLottery ? "string_daily_lucky_need" : "string_daily_box_need", row->active_value));
        // The label is optional and is looked up under the parent of the box picture. `boxes` must
        // be at least as long as `tips`, since `at` throws past the end.
        if (const ObjectRef points = boxes.at(box)->Object().Parent()->FindDeep("points"))
            points->GetComponent<Text>()->SetText(std::to_string(row->active_value));
    }
}

void DailyTask::OnEvtShow() {
    heard = true;
    // The event may come again, so old rows go first and the list is rebuilt from the start.
    scrooView->Clear();
    const auto& items = ActivityDailyTask::items;
    empty->Object().SetActive(items.empty());
    empty->SetText(Config::Str("string_daily_none"));
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const ObjectRef row = scrooView->Copy(i);
        const Ref<DailyTaskItem> item = row->GetComponent<DailyTaskItem>();
        // Must be set before the row's `OnStart` reads it. Row 0 starts at once, row 3 after 0.15
        // seconds, which makes the rows come in one after another.
        item->animDelay = static_cast<float>(i) * kRowDelay;
        item->SetData(items[i]);
    }
    activeValue->SetText(std::to_string(ActivityDailyTask::activeValue));
    // The last box's threshold stands for the full bar. Without its row the sum is 0, and
    // `CaclPercent` then gives either 0 or 1.
    const auto last = Config::GetDailyQuestReward(ActivityDailyTask::kBoxCount);
    slider->SetFillAmount(CaclPercent(ActivityDailyTask::activeValue, last ? last->active_value : 0));
    Refresh();
}

void DailyTask::Refresh() {
    for (int box = 0; box < static_cast<int>(boxes.size()); ++box) {
        const ActivityDailyTask::BoxState state = ActivityDailyTask::rewardStatue.at(box);
        SceneObject& picture = boxes[box]->Object();
        // The pulse repeats forever, so an older one must be stopped first. Otherwise repeated
        // calls would pile up pulses on one picture, and a box just claimed would go on beating.
        StopAllActions(picture);
        if (state == ActivityDailyTask::kClaimable) {
            bubbles[box]->SetActive(true);
            RunAction(picture, Pulse());
        } else {
            bubbles[box]->SetActive(false);
            picture.SetLocalScale(kRestScale);
        }
        const bool open = state == ActivityDailyTask::kClaimed;
        boxes[box]->SetSprite(
            box == kLotteryBox
                ? Asset::LoadSprite("atlas_activity_daily_task", open ? "icon_box_open" : "icon_box_close")
                : Asset::LoadSprite("atlas_common", open ? "common_task_box_open" : "common_task_box_close"));
    }
}

void DailyTask::OnToggle(int box, bool on) {
    EventCenter::Trigger(Events::EVT_DAILY_TASK_CLICK_BOX, {box});
    // Set for changes in both directions, so that `Update` does not take the release of this same
    // press for one elsewhere.
    anyTogglesClicked = true;
    const bool claimable = ActivityDailyTask::rewardStatue.at(box) == ActivityDailyTask::kClaimable;
    // A claimable box claims instead of showing its tip. Boxes 0 to 3 send levels 1 to 4 at once;
    // the last sends nothing here, because the lottery window makes its own claim.
    if (on && claimable) {
        tips[box]->SetActive(false);
        if (box != kLotteryBox) return SendClaim(box + 1);
        // One draw at a time: a second window would claim the same box again.
        if (const ObjectRef window = UIPopup::Load("ui_activity_daily_task", "lottery"))
            lottery = window->GetComponent<DailyTaskLottery>();
        return;
    }
    tips[box]->SetActive(on);
}

void DailyTask::OnEvtGetReward() {
    Refresh();
    GameReward::ShowReward(ActivityDailyTask::gifts);
}

// The lottery window shows its own win. One closed while its claim was on the way leaves the win to the page.
void DailyTask::OnLateBigReward() {
    // The window listens to the same event and shows the gifts when its light is done, so showing
    // them here as well would present one win twice.
    if (lottery) return;
    Refresh();
    GameReward::ShowReward(ActivityDailyTask::gifts);
}

}  // namespace reef
