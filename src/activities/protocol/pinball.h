#pragma once

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "game_get_pinball_info"
struct MsgBallinkoInfo : MsgBase {
    int gameId = 0, ballNum = 0;
    int64_t chipNum = 0;  ///< won in all
    int gameType = -1;
    std::vector<int64_t> bucketPool;

    // The offer of more balls.
    bool is_buy_exchange = false;
    int price = 0;
    std::optional<std::string> product_id;

    static void Describe(Keys<MsgBallinkoInfo>& k);
};

/// "game_get_pinball_path": one shot.
struct MsgBallinkoReward : MsgBase {
    int gameId = 0, code = 0, ballNum = 0;
    int startPos = 0, endPos = 0;  ///< launch slot and bucket
    int64_t chipNum = 0, totalChip = 0;
    std::string path;  ///< the bytes of a BallTrack
    static void Describe(Keys<MsgBallinkoReward>& k);
};

/// The Pro game's state; built by the hot-update module.
struct MsgBallinkoProInfo : MsgBallinkoInfo {
    bool isReconnect = false;
    int remain_buy_count = 0;
    int ballAHit = 0, ballBHit = 0, ballCHit = 0;
    int ballAMaxHit = 0, ballBMaxHit = 0, ballCMaxHit = 0;
    std::optional<MsgCommonItem> rewardA, rewardB;  ///< for a full gauge
    int rewardC = 0;
    static void Describe(Keys<MsgBallinkoProInfo>& k);
};

/// A shot of the Pro game; built by the hot-update module.
struct MsgBallinkoProReward : MsgBallinkoReward {
    int ballAHit = 0, ballBHit = 0, ballCHit = 0;
    std::optional<std::vector<MsgCommonItem>> rewardA, rewardB;  ///< present when the shot filled the gauge

    // The extra balls of the big prize: all absent, or all of one length.
    std::optional<std::vector<std::string>> ballCPath;
    std::optional<std::vector<int64_t>> ballCReward;
    std::optional<std::vector<int>> ballCStart, ballCEnd;

    static void Describe(Keys<MsgBallinkoProReward>& k);
};

/// "game_pinball_v1_buy_result"
struct MsgBallinkoProBuyResult : MsgBase {
    int gameId = 0, remain_count = 0, remain_buy_count = 0;
    static void Describe(Keys<MsgBallinkoProBuyResult>& k);
};

/// No key leads to these: the hot-update module calls them.
namespace Handler {

void OnMsgPinBallInfoPro(const MsgBallinkoProInfo& msg);
/// The board of the paid game, shown before it is bought.
void OnMsgPinBallNoFree(const MsgBallinkoProInfo& msg);
void OnMsgPinBallRewardPro(const MsgBallinkoProReward& msg);

}  // namespace Handler
}  // namespace reef
