#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reef {
struct MsgNewBieRewardHuanqu;
struct MsgNewBieRewardInfo;
struct MsgNewBieRewardLottery;
}  // namespace reef

/// The newcomer's red packets: coins spent on shots earn draws, and draws add up to phone credit. The server keeps the
/// true counts; these only tell the player how far the next draw is.
namespace reef::NewbieReward {

inline constexpr std::string_view kBundle = "ui_newbie_reward";
inline constexpr float kExchangeYuan = 50;

inline bool isShowNewbieTask = false;  ///< the present room has red packets
inline int rewardType = 0;             ///< the look, 1 to 3
inline float rewardNum = 0;            ///< yuan collected
inline float rwd = 0;                  ///< yuan from the last draw
inline int64_t startTime = 0;          ///< when the info came, in Unix milliseconds
inline int64_t leftTime = 0;           ///< seconds, as the info had it at `startTime`
inline std::string roomId;             ///< the room kind: "28001"
inline bool isLastRoom = false;

// The next draw.
inline int lotteryNum = 0;  ///< its index in `costChipCongfig`
inline double costChip = 0;
inline double needCostChip = 0;
inline double needFireNum = 0;
inline std::vector<double> costChipCongfig;  ///< coins to spend for each of the room's draws
inline std::vector<float> rewardConfig;      ///< the amounts on the cards

// Over the unfinished rooms up to this one.
inline int totalLotteryCount = 0;
inline int leftLotteryCount = 0;
inline bool isLotteryFinish = false;  ///< stays set for the rest of the run

void SetNewbieReward(const MsgNewBieRewardInfo& info);
void SetNewbieRewardLottery(const MsgNewBieRewardLottery& draw);
void SetNewbieRewardHuanqu(const MsgNewBieRewardHuanqu& exchange);
/// Counts an own shot that the server has accepted.
void OnFireResponse(int64_t cost, int weaponId);
/// Sets `needFireNum` for shots of this multiple.
void CountShots(int multiple);
/// For leaving the battle.
void ResetNewbieData();
/// For a change of account: a finished red packet is the last player's.
void OnLogout();

/// When the red packets end, in Unix milliseconds. Counted from the info rather than kept by a countdown, so that it
/// runs on while no bar shows it.
int64_t EndTick();
/// The share of the next draw's coins that has been spent, 0 to 1; 0 when the room has no such draw.
float Progress();
/// An amount in yuan to seven significant digits, without trailing zeros: "0.3元", "0.005元", "50元".
std::string YuanText(float yuan);
/// "2天", "05时03分09秒", "03分09秒".
std::string LeftTimeText(int64_t seconds);

/// The first five digits of the room id; throws outside a room.
/// Whether the player sits in a room, which the red packets are counted by.
bool InRoom();
std::string CurrentRoomKind();
std::string GetAtlasPlatform();

}  // namespace reef::NewbieReward
