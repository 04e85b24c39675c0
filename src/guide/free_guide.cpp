/*
 * Counts a new player's shots from the server's answers and opens each dock when the count reaches
 * its threshold. SetGameData has to fill the thresholds before shots can open anything, and
 * Initialize and Release bracket the time in which they are counted. Opening a dock queues its
 * unlock animation and sends an event; RemoveAndCheckFirstUnlock later takes it off the queue. The
 * two gift docks have no threshold and follow the cannon's arrival and the closing of the gift
 * window instead.
 */
#include "guide/free_guide.h"

#include <algorithm>

#include "activities/chance/lottery.h"
#include "activities/tasks/achievement.h"
#include "activities/tasks/newbie_reward.h"
#include "activities/tasks/newbie_task_model.h"
#include "activities/tasks/online_gift_model.h"
#include "battle/protocol/catch_records.h"
#include "battle/protocol/game.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/guide_events.h"
#include "core/events/task_events.h"
#include "core/logging.h"
#include "engine/base/checked.h"
#include "engine/base/expose.h"
#include "net/net_center.h"
#include "player/hall.h"
#include "player/me.h"
#include "player/records/game_data.h"

namespace reef::FreeGuideMgr {
namespace {

constexpr char kOnlineGift[] = "DockOnlineGift";
constexpr char kMoneyGift[] = "DockFreeMoneyGift";
constexpr char kNewbieTask[] = "DockFreeNewbieTask";
constexpr char kPearlGift[] = "DockFreePearlGift";
constexpr char kAchievement[] = "DockFreeAchievement";
constexpr char kSeason[] = "DockFreeSeason";
constexpr char kAutoFire[] = "DockFreeAutoFire";

bool IsInBeginnerRoom() { return GetRoomID() == 28001 || GetRoomID() == 28002; }

bool HasSomethingToOffer(std::string_view dock) {
    constexpr std::pair<std::string_view, bool (*)()> kGates[] = {
        {kMoneyGift, IsValidMoneyGift},     {kOnlineGift, IsValidOnlineGift}, {kNewbieTask, IsValidNewTaskUI},
        {kAchievement, IsValidAchievement}, {kPearlGift, IsValidPearlGift},   {kSeason, IsValidSeason},
    };
    // Only the gate of the dock asked for is called. A dock without a gate, such as kAutoFire,
    // passes.
    return std::ranges::none_of(kGates, [&](const auto& gate) { return gate.first == dock && !gate.second(); });
}

void OnFireResponse(const MsgFireResponse& shot) {
    if (!Game::isNewbiePlayer || shot.reason != 0) return;
    // The sum is made in 64 bits, so it cannot overflow before NarrowToInt receives it. The count
    // rises by one at a time, so it meets each later threshold exactly.
    Game::fireCount = NarrowToInt(int64_t{Game::fireCount} + 1);
    for (const std::string& dock : GetOpenModules(Game::fireCount)) OpenGameModule(dock, true);
}

void OnCannonInPlace() {
    if (isShowMoneyGiftOnCloseWindow) OpenGameModule(kOnlineGift, true);
}

void OnOnlineGiftClosed() {
    // The exchange clears the flag, so closing the window again does not open the money gift a
    // second time. Until then the flag also lets OnCannonInPlace open the online gift.
    if (std::exchange(isShowMoneyGiftOnCloseWindow, false)) OpenGameModule(kMoneyGift, true);
}

}  // namespace

void SetGameData(const MsgGameData& game) {
    if (!game.IsFishGame()) return;
    configData = {{kNewbieTask, game.gdata.DockFreeNewbieTaskFireCount},
                  {kPearlGift, game.gdata.DockFreePearlGiftFireCount},
                  {kAchievement, game.gdata.DockFreeAchievementFireCount},
                  {kSeason, game.gdata.DockFreeSeasonFireCount},
                  {kAutoFire, game.gdata.DockFreeAutoFireFireCount}};
}

void Initialize() {
    NetCenter::Listen("fire_response", &OnFireResponse);
    EventCenter::Listen(Events::EVT_CLOSE_ONLINE_GIFT_WINDOW, &OnOnlineGiftClosed);
    EventCenter::Listen(Events::BATTERY_MOVE_END, &OnCannonInPlace);
    // Someone who comes back with shots already counted gets no cues, since IsUnlockGameModule
    // reports both gift docks as unlocked from the first shot on.
    if (Game::isNewbiePlayer && Game::fireCount == 0) isShowMoneyGiftOnCloseWindow = true;
}

void Release() {
    NetCenter::Ignore("fire_response", &OnFireResponse);
    EventCenter::Ignore(Events::EVT_CLOSE_ONLINE_GIFT_WINDOW, &OnOnlineGiftClosed);
    EventCenter::Ignore(Events::BATTERY_MOVE_END, &OnCannonInPlace);
}

bool IsUnlockGameModule(std::string_view dock) {
    if (!Game::isNewbiePlayer) return true;
    if (dock == kOnlineGift || dock == kMoneyGift) return Game::fireCount > 0;
    if (dock == kAutoFire && Me::isMonthMember) return true;
    // At least the threshold is enough here, while GetOpenModules wants the exact count: with a
    // threshold of 5, shot 5 opens the dock and shot 6 still finds it unlocked. A dock without a
    // threshold gives -1, so it counts as unlocked even at 0 shots.
    return Game::fireCount >= GetModuleOpenCondition(dock);
}

bool RemoveAndCheckFirstUnlock(std::string_view dock) {
    const auto waiting = std::ranges::find(unlockShowList, dock);
    // For a player who is no longer new, the entry stays in the list and the answer is false.
    if (!Game::isNewbiePlayer || waiting == unlockShowList.end()) return false;
    unlockShowList.erase(waiting);
    return true;
}

void OpenGameModule(const std::string& dock, bool isFirstOpen) {
    if (!HasSomethingToOffer(dock)) return;
    // Queued before the event goes out, so a listener that asks RemoveAndCheckFirstUnlock while
    // handling it finds the dock.
    if (isFirstOpen) unlockShowList.push_back(dock);
    EventCenter::Trigger(Events::EVT_SHOW_FREE_GUIDE, {dock});
}

int GetModuleOpenCondition(std::string_view dock) {
    if (const auto entry = configData.find(std::string(dock)); entry != configData.end()) return entry->second;
    GameLogger::LogErrorFormat("Not found module {0}", dock);
    return -1;
}

std::vector<std::string> GetOpenModules(int fireCount) {
    std::vector<std::string> docks;
    for (const auto& [dock, shots] : configData) {
        if (shots == fireCount) docks.push_back(dock);
    }
    return docks;
}

bool IsAddSeasonDock() { return !Game::isNewbiePlayer; }
int GetRoomID() { return Game::BigRoomID(); }

bool IsValidMoneyGift() { return NewbieReward::isShowNewbieTask; }
bool IsValidNewTaskUI() { return IsInBeginnerRoom() && NewbieTaskModel::ErrorCode == 0; }
bool IsValidOnlineGift() { return IsInBeginnerRoom() && OnlineGiftModel::HasReward(); }
bool IsValidAchievement() { return Achievement::isShowAchievement; }
bool IsValidPearlGift() { return Lottery::lotteryType == "peal_present"; }
bool IsValidSeason() { return Hall::HasActivity("battle_pass"); }

REEF_EXPOSE(FreeGuideMgr, s) { REEF_FUNCTIONS(Initialize, Release, IsUnlockGameModule, RemoveAndCheckFirstUnlock); }

}  // namespace reef::FreeGuideMgr
