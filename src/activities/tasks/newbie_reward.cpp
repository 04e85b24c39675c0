/*
 * Keeps the shared state of the red-packet draws, which the bars and the window read, and formats
 * its amounts and times. An info message replaces the counts, shots then lower the coins still
 * needed, and a draw message moves on to the next threshold. Handlers write the state first and
 * raise their event last, because listeners read these variables back. The end time is worked out
 * from the info's arrival.
 */
#include "activities/tasks/newbie_reward.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "activities/protocol/red_packet.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/weapons.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/global.h"
#include "core/logging.h"
#include "core/utils/server_clock.h"
#include "engine/base/expose.h"

namespace reef::NewbieReward {
namespace {

constexpr int64_t kMsPerSecond = 1000;

void SetNeed(double coins) {
    // The coins must be set first, since CountShots divides needCostChip.
    needCostChip = coins;
    CountShots(Game::players->Get(Game::seatId)->curWeapon->multiple);
}

}  // namespace

void SetNewbieReward(const MsgNewBieRewardInfo& info) {
    isShowNewbieTask = info.isShow;
    // With the flag off, the other values stay as they were and no event goes out.
    if (!isShowNewbieTask) return;

    rewardNum = info.rewardNum;
    startTime = Utils::Tick();
    leftTime = info.endTime;
    costChip = info.costChip;
    lotteryNum = info.lotteryCount;
    rewardType = info.rewardType;
    totalLotteryCount = info.totalLotteryCount;
    leftLotteryCount = info.leftLotteryCount;
    costChipCongfig = info.costChipConfig;
    rewardConfig = info.rewardConfig;
    roomId = CurrentRoomKind();
    isLastRoom = info.isLastRoom;

    if (leftLotteryCount > 0) {
        // With thresholds of 100 and 200, lotteryNum 1 and 50 coins spent, 150 are still needed;
        // at a multiple of 100 that is 2 shots. An index outside the list throws.
        SetNeed(costChipCongfig.at(static_cast<size_t>(lotteryNum)) - costChip);
    } else {
        needCostChip = needFireNum = 0;
        if (isLastRoom) isLotteryFinish = true;
    }
    EventCenter::Trigger(Events::EVT_NEWBIE_REWARD_CHANGE);
}

void SetNewbieRewardLottery(const MsgNewBieRewardLottery& draw) {
    // Spending restarts at zero, so coins beyond the last threshold are not carried over.
    // leftLotteryCount keeps its value until the next info.
    costChip = 0;
    ++lotteryNum;
    rwd = draw.rwd;
    rewardNum += rwd;
    if (lotteryNum < std::ssize(costChipCongfig)) {
        SetNeed(costChipCongfig.at(static_cast<size_t>(lotteryNum)));
    } else {
        needCostChip = needFireNum = 0;
    }
    EventCenter::Trigger(Events::EVT_NEWBIE_REWARD_CHANGE_LOTTERY, {rwd});
}

void SetNewbieRewardHuanqu(const MsgNewBieRewardHuanqu&) {
    rewardNum -= kExchangeYuan;
    EventCenter::Trigger(Events::EVT_NEWBIE_REWARD_CHANGE);
}

void OnFireResponse(int64_t cost, int weaponId) {
    if (!isShowNewbieTask) return;
    costChip += static_cast<double>(cost);
    // A shot may cost more than is still needed: 20 less 30 gives 0, not -10.
    needCostChip = std::max(needCostChip - static_cast<double>(cost), 0.0);
    if (const auto weapon = Config::GetWeapon(weaponId)) CountShots(weapon->multiple);
    EventCenter::Trigger(Events::EVT_NEWBIE_REWARD_CHANGE);
}

// Rounds up, so 250 coins at a multiple of 100 are 3 shots. A multiple below 1 counts as 1, which
// keeps the divisor above zero.
void CountShots(int multiple) { needFireNum = std::ceil(needCostChip / std::max(multiple, 1)); }

// The thresholds, the draw counts and isLotteryFinish outlive this reset; only OnLogout clears the
// last.
void ResetNewbieData() {
    isShowNewbieTask = false;
    rewardNum = rwd = 0;
    costChip = needCostChip = needFireNum = 0;
}

// The next account of the run starts with a packet of its own, its draw not yet made.
void OnLogout() {
    ResetNewbieData();
    isLotteryFinish = false;
}

int64_t EndTick() { return startTime + leftTime * kMsPerSecond; }

float Progress() {
    const auto index = static_cast<size_t>(lotteryNum);
    if (lotteryNum < 0 || index >= costChipCongfig.size()) {
        // An empty list only means that no info has come, so it is not logged.
        if (!costChipCongfig.empty())
            GameLogger::LogErrorFormat("NewbieReward.inst.costChipCongfig={0} NewbieReward.inst.lotteryNum={1}",
                                       costChipCongfig.size(), lotteryNum);
        return 0;
    }
    const double threshold = costChipCongfig[index];
    // A draw that costs nothing is ready at once.
    if (threshold <= 0) return 1;
    return static_cast<float>(std::clamp(costChip / threshold, 0.0, 1.0));
}

std::string YuanText(float yuan) {
    // Plain decimals to seven significant digits, so that a draw of less than a cent still shows.
    constexpr int kDigits = 7;
    const double value = yuan;
    // Digits before the point, zero or less for small amounts: 50 gives 2 and so 5 decimals, 0.005
    // gives -2 and so 9. Zero is set apart because its logarithm is not finite.
    const int whole = value == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    std::string text = fmt::format("{:.{}f}", value, std::max(0, kDigits - whole));
    // Zeros are cut only behind a point; otherwise 1000000, printed without decimals, would shrink
    // to 1.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text + "元";
}

std::string LeftTimeText(int64_t seconds) {
    constexpr int64_t kDay = 86400, kHour = 3600, kMinute = 60;
    if (seconds >= kDay) return fmt::format("{}天", seconds / kDay);
    // 18189 seconds are 5 hours, 303 % 60 = 3 minutes and 9 seconds.
    const int64_t hours = seconds / kHour, minutes = seconds / kMinute % kMinute, rest = seconds % kMinute;
    if (hours > 0) return fmt::format("{:02}时{:02}分{:02}秒", hours, minutes, rest);
    return fmt::format("{:02}分{:02}秒", minutes, rest);
}

constexpr size_t kRoomKindDigits = 5;

bool InRoom() { return std::to_string(Game::roomId).size() >= kRoomKindDigits; }

std::string CurrentRoomKind() {
    if (!InRoom()) Fail("the red packets need a room");
    return std::to_string(Game::roomId).substr(0, kRoomKindDigits);
}

std::string GetAtlasPlatform() { return Global::platform == "ios" ? "atlas_newbie_reward_ios" : "atlas_newbie_reward"; }

REEF_EXPOSE(NewbieReward, s) { REEF_VARIABLES(isShowNewbieTask, rewardNum, needCostChip, leftLotteryCount); }

}  // namespace reef::NewbieReward
