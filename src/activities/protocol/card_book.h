#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// The player's book of one season.
struct MsgCardBookInfo : MsgBase {
    struct Info {
        struct GeneralCardInfo {
            int interval = 0, flag = 0, count = 0;

            static void Describe(Keys<GeneralCardInfo>& k);
        };

        OrderedMap<std::string, int> user_card_info, flash_card_lottery_info, has_collected;
        GeneralCardInfo general_card_info;

        static void Describe(Keys<Info>& k);
    };

    std::string action;
    int userId = 0, gameId = 0, season_ver = 0;
    Info info;

    static void Describe(Keys<MsgCardBookInfo>& k);
};

/// The seasons.
struct MsgCardBookMainInfo : MsgBase {
    struct MainInfo {
        int season_ver = 0, own_count = 0, total_count = 0, is_current_season = 0;

        static void Describe(Keys<MainInfo>& k);
    };

    int userId = 0, gameId = 0;
    std::string action;
    std::vector<MainInfo> info;

    static void Describe(Keys<MsgCardBookMainInfo>& k);
};

/// "card_book_send_extra_card"
struct MsgSendCardInfo : MsgBase {
    int gameId = 0, userId = 0, code = 0;
    std::vector<int> cardIds;

    static void Describe(Keys<MsgSendCardInfo>& k);
};

/// An answer of the book's conch lottery. Its optional collections are absent rather than empty.
struct WishPoolReply : MsgBase {
    int code = 0, userId = 0, gameId = 0;

    static void Describe(Keys<WishPoolReply>& k);
};

struct MsgWishPoolBaseInfo : WishPoolReply {
    int wishCoinCount = 0, lotteryEnergy = 0, specifyCardId = 0, specifyCardCounter = 0;
    bool specifyCardOwned = false;
    int64_t weekEndInterval = 0;
    int weekLotteryCount = 0;
    std::optional<std::vector<int>> weekLotteryRewardStates;

    static void Describe(Keys<MsgWishPoolBaseInfo>& k);
};

/// One draw. Reading a granted one queues its credits.
struct MsgWishPoolLottery : WishPoolReply {
    std::vector<int> lotteryIndexs;
    std::vector<MsgGiftItem> giftItems;

    static void Describe(Keys<MsgWishPoolLottery>& k);
};

struct MsgWishPoolWeekReward : WishPoolReply {
    int rewardId = 0;
    std::optional<OrderedMap<int, int>> rewards;  ///< item id to count

    static void Describe(Keys<MsgWishPoolWeekReward>& k);
};

struct MsgWishPoolCompose : WishPoolReply {
    std::optional<OrderedMap<int, int>> rewards;  ///< item id to count

    static void Describe(Keys<MsgWishPoolCompose>& k);
};

/// An exchange for wishing coins.
struct MsgWishPoolHuanquCoin : WishPoolReply {
    std::optional<OrderedMap<int, int>> huanquRewards;  ///< item id to count

    static void Describe(Keys<MsgWishPoolHuanquCoin>& k);
};

}  // namespace reef
