/*
 * Fills one task row and slides it into place. The list's owner sets `animDelay` and calls
 * `SetData` before the row starts; `OnStart` then reads the position and the delay for the slide.
 * One task id makes the whole bar a button that sends share information.
 */
#include "activities/tasks/daily/daily_task_item.h"

#include "config/texts.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "engine/text/format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/requests/account.h"
#include "platform/share/share_mgr.h"

namespace reef {
namespace {

constexpr int kShareTask = 6316;
constexpr float kSlideFrom = 200, kOvershoot = 10;
constexpr std::string_view kAtlas = "atlas_activity_daily_task";

}  // namespace

REEF_COMPONENT(DailyTaskItem);

void DailyTaskItem::Describe(Members<DailyTaskItem>& m) {
    m.Base<Component>();
    REEF_FIELDS(DailyTaskItem, bg, icon, task, reward, gainDiamond, finish, diamondImg, animDelay);
    m.Method("OnClickShareBtn", &DailyTaskItem::OnClickShareBtn);
}

// Rows are filled before their first frame, so the slide starts from where the list put them.
void DailyTaskItem::OnStart() {
    // The final position is read before the row is moved away from it. With y = -50 the row jumps
    // to -250, waits `animDelay`, rises to -40 in 0.2 seconds and settles at -50 in another 0.1.
    const Vec3 place = Object().LocalPosition();
    Object().SetLocalPosition(place - Vec3(0, kSlideFrom, 0));
    RunAction(Object(),
              GAction::Sequence(GAction::DelayTime(animDelay),
                                GAction::MoveTo(0.2f, place + Vec3(0, kOvershoot, 0))->Ease(EaseType::QuadOut),
                                GAction::MoveTo(0.1f, place)->Ease(EaseType::QuadOut)));
}

void DailyTaskItem::SetData(const ActivityDailyTask::Item& item) {
    const std::string_view colour = item.finish ? "#D66908" : "#0332CC";
    bg->SetSprite(Asset::LoadSprite(kAtlas, item.finish ? "item_bar_yellow" : "item_bar_blue"));
    icon->SetSprite(Asset::LoadSprite(kAtlas, item.icon));
    task->SetText(Format("<color={0}>{1}</color><color=#F44285>({2}/{3})</color>", colour, item.task, item.currVal,
                         item.goalVal));
    reward->SetText(Config::StrFormat("string_huoyue", colour, item.reward));
    gainDiamond->SetText(Format("<color={0}>+ 20</color>", colour));
    finish->SetActive(item.finish);

    const bool isShare = item.id == kShareTask;
    diamondImg->SetActive(isShare);
    Ref<Button> press = bg->GetComponent<Button>();
    // A button is added only for the share task and only if the bar has none, so filling the row
    // again reuses the first one.
    if (isShare && !press) press = bg->Object().AddComponent<Button>();
    if (press) {
        // Removing before adding leaves one listener however often the row is filled, so one press
        // sends one message. It also detaches the listener when the row now holds another task.
        press->onClick.Remove(this, &DailyTaskItem::OnClickShareBtn);
        if (isShare) press->onClick.Add(this, &DailyTaskItem::OnClickShareBtn);
    }
}

void DailyTaskItem::OnClickShareBtn() {
    NetSender::SendShareInfo("wx_share_3d_activity", ShareMgr::inst().shareFrom.at(1), 0, 0, 0, 0);
}

}  // namespace reef
