#pragma once

#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// The rules that turn a reward's name into a client item id. Replies differ in theirs on purpose; a record with a
/// rule of its own passes any function of this shape. A name that a rule cannot read is an error.
namespace RewardName {

using Rule = int (*)(std::string_view name);

/// `Config::GetItemId`: every currency, "item:1" and an id, a bare server kind; 0 for the rest.
int Any(std::string_view name);
/// The number after the first ":1", up to any further ":1".
int Split(std::string_view name);
/// The four characters from the seventh on.
int FourDigits(std::string_view name);
/// For "item:" and a server kind, that kind less 10000; 0 for any other name.
int Kind(std::string_view name);

/// "user:chip" and "user:diamond", and otherwise the rule above.
int MoneyOrSplit(std::string_view name);
int MoneyOrFourDigits(std::string_view name);
int MoneyOrKind(std::string_view name);
/// MoneyOrSplit that also knows "user:coupon".
int MoneyCouponOrSplit(std::string_view name);

}  // namespace RewardName

/// Readers of reward lists, to be given to `Keys`. None of them touches the wallet: a record that grants its rewards
/// ends with `Credit` or `CreditIfGranted`, so that a refused or half-read reply credits nothing.
///
///     k.Optional("rewards", REEF_FIELD(gifts), Rewards::Gifts<RewardName::MoneyOrSplit>);
///     k.Then([](MsgX& msg, const Json& result) { Rewards::CreditIfGranted(msg.gifts, result); });
namespace Rewards {

/// From an array of {"name", "count"}.
std::vector<MsgGiftItem> ReadGifts(const Json& array, RewardName::Rule rule);
std::vector<MsgCommonItem> ReadItems(const Json& array, RewardName::Rule rule);
/// Item id to count; an id that comes twice is an error.
OrderedMap<int, int> ReadCounts(const Json& array, RewardName::Rule rule);
/// From an object of name to count.
std::vector<MsgGiftItem> ReadGiftsByName(const Json& object, RewardName::Rule rule);
/// Item id to count for the members of such an object whose names start with "item:"; the others are skipped.
OrderedMap<int, int> ItemCountsByName(const Json& object);

template <RewardName::Rule rule = RewardName::Any>
std::vector<MsgGiftItem> Gifts(const Json& array) {
    return ReadGifts(array, rule);
}
template <RewardName::Rule rule = RewardName::Any>
std::vector<MsgCommonItem> Items(const Json& array) {
    return ReadItems(array, rule);
}
template <RewardName::Rule rule = RewardName::Any>
OrderedMap<int, int> Counts(const Json& array) {
    return ReadCounts(array, rule);
}
template <RewardName::Rule rule = RewardName::Any>
std::vector<MsgGiftItem> GiftsByName(const Json& object) {
    return ReadGiftsByName(object, rule);
}

/// The "artifact_addition" of `owner`; empty unless it is there and has an "itemId".
Shared<MsgArtifactAddition> Bonus(const Json& owner);

/// Queues each entry's credit in the displayed wallet.
void Credit(std::vector<MsgGiftItem>& gifts);
/// Whether the code under `codeKey` is 0 or missing, and "userId" is missing or the own.
bool IsGranted(const Json& result, std::string_view codeKey = "code");
void CreditIfGranted(std::vector<MsgGiftItem>& gifts, const Json& result, std::string_view codeKey = "code");

}  // namespace Rewards
}  // namespace reef
