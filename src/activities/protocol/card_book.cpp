/*
 * Turns the JSON replies about the card book and its conch lottery into message structs. A
 * Describe function ties keys to fields and names a reader where the JSON shape differs from the
 * field's type. The lottery messages first take in the shared fields of WishPoolReply and then
 * finish with a hook: a draw hands its gifts to the crediting code, the others turn an empty
 * collection into an absent one.
 */
#include "activities/protocol/card_book.h"

#include "config/item_id.h"
#include "net/decimal_readers.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

constexpr int kWishingCoin = 3500, kOtherExchangeItem = 3115;

// Spares users of the message a second test: once this has run, a present optional has at least
// one element. The presence test must come first, since an empty optional may not be dereferenced.
template <class Collection>
void DropIfEmpty(std::optional<Collection>& collection) {
    if (collection && collection->empty()) collection.reset();
}

// For example, name "card_book" with count 57 becomes one piece of card 57, not 57 pieces. Both
// branches start from kNoCredit; the hook of MsgWishPoolLottery later passes the whole list to
// Rewards::CreditIfGranted.
MsgGiftItem ReadDrawnGift(const Json& reward) {
    const std::string name = reward.String("name");
    // A card's "count" is its id.
    if (name == "card_book") return {reward.Int("count"), 1, MsgGiftItem::kNoCredit};
    return {RewardName::MoneyOrFourDigits(name), reward.Int("count"), MsgGiftItem::kNoCredit};
}

/// Only gold has a count; everything else comes singly.
OrderedMap<int, int> ReadWeekRewards(const Json& array) {
    OrderedMap<int, int> rewards;
    for (const Json& reward : array.Elements()) {
        const std::string name = reward.String("name");
        const bool isGold = name == "user:chip";
        const int itemId = isGold ? ItemId::kGold : RewardName::FourDigits(name);
        // emplace keeps the first entry and reports a repeated id through second, so a repeat
        // fails instead of silently losing a reward. Gold with count 5000 is stored as 5000, while
        // any other item is stored as 1 whatever count it carries.
        if (!rewards.emplace(itemId, isGold ? reward.Int("count") : 1).second) Fail("item {} is listed twice", itemId);
    }
    return rewards;
}

// Every name except the wishing coin's lands on the same id without a check, so a further exchange
// item needs its own case here.
int ExchangedItem(std::string_view name) { return name == "user:wishing_coin" ? kWishingCoin : kOtherExchangeItem; }

}  // namespace

REEF_RECORD(MsgCardBookInfo);
REEF_RECORD(MsgCardBookMainInfo);
REEF_REPLY("card_book_send_extra_card", MsgSendCardInfo);
REEF_RECORD(MsgWishPoolBaseInfo);
REEF_RECORD(MsgWishPoolLottery);
REEF_RECORD(MsgWishPoolWeekReward);
REEF_RECORD(MsgWishPoolCompose);
REEF_RECORD(MsgWishPoolHuanquCoin);

void MsgCardBookInfo::Info::GeneralCardInfo::Describe(Keys<GeneralCardInfo>& k) {
    REEF_OPTIONAL(interval, flag, count);
}

void MsgCardBookInfo::Info::Describe(Keys<Info>& k) {
    k.Required("user_card_info", REEF_FIELD(user_card_info), ReadNamedCounts);
    k.Required("flash_card_lottery_info", REEF_FIELD(flash_card_lottery_info), ReadNamedCounts);
    k.Required("has_collected", REEF_FIELD(has_collected), ReadNamedCounts);
    REEF_REQUIRED(general_card_info);
}

void MsgCardBookInfo::Describe(Keys<MsgCardBookInfo>& k) {
    REEF_OPTIONAL(action, userId, gameId, season_ver);
    REEF_REQUIRED(info);
}

void MsgCardBookMainInfo::MainInfo::Describe(Keys<MainInfo>& k) {
    REEF_OPTIONAL(season_ver, own_count, total_count, is_current_season);
}

void MsgCardBookMainInfo::Describe(Keys<MsgCardBookMainInfo>& k) {
    REEF_OPTIONAL(userId, gameId, action);
    REEF_REQUIRED(info);
}

void MsgSendCardInfo::Describe(Keys<MsgSendCardInfo>& k) {
    REEF_OPTIONAL(gameId, userId, code);
    // The key differs from the field's name, so it is spelled out; the REEF_OPTIONAL and
    // REEF_REQUIRED lists only suit fields named like their keys.
    k.Required("cards", REEF_FIELD(cardIds));
}

void WishPoolReply::Describe(Keys<WishPoolReply>& k) { REEF_OPTIONAL(code, userId, gameId); }

void MsgWishPoolBaseInfo::Describe(Keys<MsgWishPoolBaseInfo>& k) {
    k.Base<WishPoolReply>();
    k.In("info");
    k.Optional("wishing_coin_count", REEF_FIELD(wishCoinCount));
    k.Optional("lottery_energy", REEF_FIELD(lotteryEnergy));
    k.Optional("specify_card_id", REEF_FIELD(specifyCardId));
    k.Optional("specify_card_counter", REEF_FIELD(specifyCardCounter));
    k.Optional("specify_card_owned", REEF_FIELD(specifyCardOwned));
    // In takes a path from the root of the reply, not from the scope before it, which is why
    // "info" is repeated.
    k.In("info.week_reward_info");
    k.Optional("week_end_interval", REEF_FIELD(weekEndInterval));
    k.Optional("week_lottery_count", REEF_FIELD(weekLotteryCount));
    // The key has to be there, but its list may be empty; the hook below then makes the field
    // absent.
    k.Required("week_lottery_reward_states", REEF_FIELD(weekLotteryRewardStates));
    k.Then([](MsgWishPoolBaseInfo& msg, const Json&) { DropIfEmpty(msg.weekLotteryRewardStates); });
}

void MsgWishPoolLottery::Describe(Keys<MsgWishPoolLottery>& k) {
    k.Base<WishPoolReply>();
    k.Required("reward_index_list", REEF_FIELD(lotteryIndexs));
    k.Required("rewards", REEF_FIELD(giftItems), ListOf<ReadDrawnGift>);
    // Has to follow the reading of "rewards", because it works on the finished gift list together
    // with the reply's own JSON.
    k.Then([](MsgWishPoolLottery& msg, const Json& result) { Rewards::CreditIfGranted(msg.giftItems, result); });
}

void MsgWishPoolWeekReward::Describe(Keys<MsgWishPoolWeekReward>& k) {
    k.Base<WishPoolReply>();
    k.Optional("reward_id", REEF_FIELD(rewardId));
    k.Required("rewards", REEF_FIELD(rewards), ReadWeekRewards);
    k.Then([](MsgWishPoolWeekReward& msg, const Json&) { DropIfEmpty(msg.rewards); });
}

void MsgWishPoolCompose::Describe(Keys<MsgWishPoolCompose>& k) {
    k.Base<WishPoolReply>();
    k.Required("res", REEF_FIELD(rewards), Rewards::Counts<RewardName::FourDigits>);
    k.Then([](MsgWishPoolCompose& msg, const Json&) { DropIfEmpty(msg.rewards); });
}

void MsgWishPoolHuanquCoin::Describe(Keys<MsgWishPoolHuanquCoin>& k) {
    k.Base<WishPoolReply>();
    // Same shape as the compose reply, but the names go through ExchangedItem instead of the
    // four-digit reading.
    k.Required("res", REEF_FIELD(huanquRewards), Rewards::Counts<ExchangedItem>);
    k.Then([](MsgWishPoolHuanquCoin& msg, const Json&) { DropIfEmpty(msg.huanquRewards); });
}

}  // namespace reef
