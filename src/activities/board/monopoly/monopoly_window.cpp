/*
 * Runs the board's main window: prize, bonus, dice count, daily progress and the buttons that open
 * the other panels. OnEnable swaps the music, subscribes and sends two requests; the map reply
 * then reveals the content, or destroys the window if it carries an error code. Later events each
 * redraw one part, mostly from the shared MonopolyData. What the window takes from the scene, its
 * music and up to three cameras, is handed back in OnDisable and OnDestroy, and the music's return
 * depends on how the window was closed.
 */
#include "activities/board/monopoly/monopoly_window.h"

#include <cmath>

#include "activities/board/monopoly/monopoly_board.h"
#include "activities/board/monopoly/monopoly_map.h"
#include "activities/board/monopoly/monopoly_rewards.h"
#include "activities/protocol/monopoly.h"
#include "config/item_id.h"
#include "config/mini_games.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/net_sender.h"
#include "net/requests/activities.h"
#include "player/me.h"
#include "player/wallet.h"
#include "ui/numbers/rolling.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_monopoly";
// Delay between the board's appearance and the scene cameras going off.
constexpr float kCamerasAfter = 0.5f;

/// A share as a whole percentage, halves to the even neighbour.
std::string Percent(float share) { return fmt::format("{}%", static_cast<int>(std::nearbyint(share * 100))); }

bool IsChristmas() { return Me::cake_blessing_type == "christmas"; }

}  // namespace

void Monopoly::Describe(Members<Monopoly>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(Monopoly, singlePoolText, doublePoolText, doublePoolItemImage, doublePoolItemText, additionText,
                itemText, titleImage, dailyRewardSliderImage, dailyRewardSliderText, monoRoot, map, board,
                singleTitleReward, doubleTitleReward, getDiceDot, diceCount);
    m.Method("OnBtnClose", &Monopoly::OnBtnClose);
    m.Method("OnBtnLevel", &Monopoly::OnBtnLevel);
    m.Method("OnBtnGetDice", &Monopoly::OnBtnGetDice);
    m.Method("OnBtnDailyReward", &Monopoly::OnBtnDailyReward);
}

/// Pinball balls among the rewards: one request refreshes their count, however many entries brought them.
void Monopoly::CheckRewardGangZhu(const MonopolyRewards& rewards) {
    for (const MonoPolyRewardItem& reward : rewards) {
        if (reward.itemId != ItemId::GANGZHU) continue;
        // Returning at the first match is what keeps it to one request.
        NetSender::SendBallInkoHeatProInfo(false);
        return;
    }
}

void Monopoly::OnEnable() {
    // Both names are settled here and kept, so that OnDestroy stops the very tune that was
    // started.
    fromBgm = IsChristmas() ? "activity_bgm_christmas" : "activity_bgm_anniversary";
    curBgm = IsChristmas() ? "activity_bgm_monopoly" : "activity_anniversary_bgm_monopoly";
    Hear(Events::EVT_MONOPOLY_MAP, &Monopoly::OnMap);
    Hear(Events::EVT_MONOPOLY_ADDITION_CHANGE, &Monopoly::OnAdditionChange);
    Hear(Events::EVT_MONOPOLY_ITEM_CHANGE, &Monopoly::RefreshDice);
    Hear(Events::EVT_ITEM_INFO_CHG, &Monopoly::RefreshDice);
    Hear(Events::EVT_MONOPOLY_NOTIFY_DAILY_REWARD, &Monopoly::OnDailyReward);
    Hear(Events::EVT_MONOPOLY_CLOSE, &Monopoly::OnClose);
    Hear(Events::EVT_MONOPOLY_GET_TASK_INFO, &Monopoly::OnTaskInfo);
    Hear(Events::EVT_MONOPOLY_GET_TASK_REWARD, &Monopoly::RefreshDice);
    // The board's tune takes the place of the scene's while the window is open.
    Audio::PauseMusic();
    Audio::SetParameterEffect(curBgm);
    // The map reply fills the board's window, and the task info lights the dot on the dice button.
    NetSender::SendFishMsg("game", "monopoly_map");
    NetSender::MonopolyGetTaskInfo();
}

void Monopoly::OnDisable() {
    WindowBase::OnDisable();
    // HideCameras is where these are looked up and turned off, so an empty one was never found and
    // has nothing to restore.
    for (const ObjectRef& camera : {Camera_Main, Camera_Effect, Camera_EffectBloom})
        if (camera) camera->SetActive(true);
}

void Monopoly::OnDestroy() {
    // OnBtnClose sets this flag. A window destroyed by a failed map reply leaves it unset, so the
    // scene's music, paused in OnEnable, goes on at once.
    if (manualClose) {
        // The hall that the close opens plays its tune, and gives the scene's music back when it goes.
        Audio::StopEffect(curBgm);
        Audio::SetParameterEffect(fromBgm);
    } else {
        Audio::StopEffect(curBgm);
        Audio::ContinueMusic();
    }
    WindowBase::OnDestroy();
}

void Monopoly::OnBtnClose() {
    // Must be set before Destroy, because OnDestroy reads it to choose which music follows.
    manualClose = true;
    Destroy(Object());
    UIPopup::Load(IsChristmas() ? "ui_christmas" : "ui_anniversary",
                  IsChristmas() ? "christmas_entry" : "anniversary_main", true);
}

void Monopoly::OnBtnLevel() { Asset::LoadPrefab(Object(), kBundle, "monopoly_level"); }

void Monopoly::OnBtnGetDice() { Asset::LoadPrefab(Object(), kBundle, "monopoly_get_dice"); }

void Monopoly::OnBtnDailyReward() { Asset::LoadPrefab(Object(), kBundle, "monopoly_treasure"); }

void Monopoly::OnMap(const Args& args) {
    // Without a map there is nothing to show, so an error closes the whole window.
    if (args.Get<MsgMonopolyMap>(0).code != 0) return Destroy(Object());
    monoRoot->SetActive(true);
    // Every good map reply comes through here again, so the steps that follow must bear repeating.
    CallAfter(kCamerasAfter, [this] { HideCameras(); });
    BuildTitlePool();
    RefreshAddition();
    // A mission without a config entry keeps the title picture it had.
    if (const auto level = Config::GetConfigMonopoly(MonopolyData::missionId))
        titleImage->SetSprite(Asset::LoadSprite("atlas_monopoly", level->level_title));
    RefreshDice();
}

void Monopoly::HideCameras() {
    const auto hide = [](ObjectRef& found, std::string_view name) {
        // A camera already held is not searched for again, so a repeated map reply cannot replace
        // the reference OnDisable needs to turn it back on.
        if (found) return;
        found = World::Find(name);
        if (found) found->SetActive(false);
    };
    hide(Camera_Main, "Camera_Main");
    hide(Camera_Effect, "Camera_Effect");
    hide(Camera_EffectBloom, "Camera_EffectBloom");
}

void Monopoly::BuildTitlePool() {
    const int mission = MonopolyData::missionId;
    // Missions count from 1, so mission 3 reads entry 2. A number outside the list, or an empty
    // prize, leaves the title as it is.
    if (mission < 1 || mission > std::ssize(MonopolyData::mission_rewards)) return;
    const MonopolyRewards& prize = MonopolyData::mission_rewards[mission - 1];
    if (prize.empty()) return;
    singleTitleReward->SetActive(prize.size() == 1);
    doubleTitleReward->SetActive(prize.size() > 1);
    // A single prize only rolls its amount. With two or more, the first rolls and the second is
    // drawn with its icon; a third would not be shown.
    if (prize.size() == 1) return UIRollNumber::Play(singlePoolText, prize[0].itemCount);
    UIRollNumber::Play(doublePoolText, prize[0].itemCount);
    MonopolyReward::GetRewardIcon(prize[1], doublePoolItemImage, doublePoolItemText);
}

void Monopoly::RefreshAddition() {
    // The text's parent is switched, so whatever surrounds the number disappears with it while
    // there is no bonus.
    additionText->Object().Parent()->SetActive(MonopolyData::addition != 0);
    // Rounded to a whole percentage: 0.125 becomes 12.5 and shows as 12%, 0.375 becomes 37.5 and
    // shows as 38%.
    additionText->SetText(Percent(MonopolyData::addition));
}

void Monopoly::OnAdditionChange() {
    // The daily treasure's reward panel triggers this when its button is tapped, by which time a
    // bonus has already been added to the total.
    RefreshAddition();
    BuildTitlePool();
}

void Monopoly::RefreshDice() {
    // The count is read from the player's property and not from any message, so one handler can
    // serve several different events.
    itemText->SetText(
        Config::StrFormat("string_shengyucishu", HandlerPlayerProperty::Inst().GetItemCount(ItemId::MONOPOLY_DICE)));
}

void Monopoly::OnDailyReward() {
    const int total = MonopolyData::dailyRewardTotalCount, used = MonopolyData::dailyRewardDayUseCount;
    // A day without a goal counts as done.
    const float ratio = total > 0 ? static_cast<float>(used) / static_cast<float>(total) : 1.f;
    // With 3 of 8 used the ratio is 0.375: the bar fills to that share and the text reads 38%.
    dailyRewardSliderText->SetText(Percent(ratio));
    dailyRewardSliderImage->SetFillAmount(ratio);
    // A finished but unclaimed goal opens the treasure panel by itself, once. That panel sends
    // monopoly_task_notify when it is enabled, so without the flag a further notice would open
    // another panel on top.
    if (used == total && !MonopolyData::alreadyGet && autoGetDailyTask) {
        OnBtnDailyReward();
        autoGetDailyTask = false;
    }
}

void Monopoly::OnTaskInfo(const Args& args) {
    int dice = 0;
    for (const auto& task : args.Get<MsgMonopolyGetTaskInfo>(0).items)
        if (!task.rewarded && task.curValue >= task.maxValue) dice += task.itemCount;
    getDiceDot->SetActive(dice > 0);
    diceCount->SetText(std::to_string(dice));
}

REEF_COMPONENT(Monopoly);

}  // namespace reef
