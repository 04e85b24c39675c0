/*
 * Turns the reward lists of server replies into client records. A rule reads each reward's name
 * into an item id, and the readers pair that id with its count. Gifts are built with kNoCredit, so
 * reading a list and crediting it are separate steps, and CreditIfGranted checks the reply's code
 * and user before the second.
 */
#include "player/reward_readers.h"

#include "config/item_id.h"
#include "config/items.h"
#include "engine/text/strings.h"
#include "player/me.h"
#include "player/reward_ids.h"

namespace reef::RewardName {
namespace {

// The money names are tested first because the rules cannot read them: Split fails on "user:chip",
// which has no ":1", and Kind gives 0.
int MoneyOr(Rule rule, std::string_view name) {
    if (name == "user:chip") return ItemId::kGold;
    return name == "user:diamond" ? ItemId::kDiamond : rule(name);
}

/// What stands between the first `separator` and the next, as a number.
int SecondPiece(std::string_view name, std::string_view separator) {
    // For "item:13101" the separator ":1" leaves "3101" here and ":" leaves "13101". Anything
    // after a further separator is ignored.
    const auto pieces = Strings::Split(name, separator);
    if (pieces.size() < 2) Fail("the reward name \"{}\" holds no item id", name);
    return Strings::ParseInt(pieces[1]);
}

}  // namespace

int Any(std::string_view name) { return Config::GetItemId(name); }

int Split(std::string_view name) { return SecondPiece(name, ":1"); }

int FourDigits(std::string_view name) {
    // "item:1" fills the first six characters, so "item:13101" gives 3101. Characters after the
    // tenth are ignored.
    constexpr size_t kStart = 6, kDigits = 4;
    if (name.size() < kStart + kDigits) Fail("the reward name \"{}\" is too short", name);
    return Strings::ParseInt(name.substr(kStart, kDigits));
}

int Kind(std::string_view name) {
    // A plain "item" passes this test and then fails in SecondPiece for want of a colon, while
    // "user:chip" gives 0.
    if (name != "item" && !name.starts_with("item:")) return 0;
    const int kind = SecondPiece(name, ":");
    if (kind < 0) Fail("the reward name \"{}\" holds no item kind", name);
    return kind - ItemId::kServerOffset;
}

int MoneyOrSplit(std::string_view name) { return MoneyOr(Split, name); }
int MoneyOrFourDigits(std::string_view name) { return MoneyOr(FourDigits, name); }
int MoneyOrKind(std::string_view name) { return MoneyOr(Kind, name); }
int MoneyCouponOrSplit(std::string_view name) { return name == "user:coupon" ? ItemId::kMedal : MoneyOrSplit(name); }

}  // namespace reef::RewardName

int reef::Handler::GetItemIdInClient(std::string_view name) {
    constexpr int kDeliveredConch = 108;
    constexpr std::string_view kOwner = "user:";
    if (name.starts_with("item:")) return RewardName::FourDigits(name);
    // The owner is optional: "user:chip" and "chip" both give gold. The view is a copy, so cutting
    // it leaves the caller's name whole.
    if (name.starts_with(kOwner)) name.remove_prefix(kOwner.size());
    if (name == "chip") return ItemId::kGold;
    if (name == "diamond") return ItemId::kDiamond;
    if (name == "medal" || name == "coupon") return ItemId::kMedal;
    return name == "conch" ? kDeliveredConch : 0;
}

namespace reef::Rewards {

std::vector<MsgCommonItem> ReadItems(const Json& array, RewardName::Rule rule) {
    std::vector<MsgCommonItem> items;
    for (const Json& reward : array.Elements()) {
        // A null count is read as 0, and the entry stays in the list.
        items.push_back({rule(reward.String("name")), reward.Get("count").IsNull() ? 0 : reward.Long("count")});
    }
    return items;
}

std::vector<MsgGiftItem> ReadGifts(const Json& array, RewardName::Rule rule) {
    std::vector<MsgGiftItem> gifts;
    for (const auto& item : ReadItems(array, rule)) {
        gifts.emplace_back(item.itemId, item.itemCount, MsgGiftItem::kNoCredit);
    }
    return gifts;
}

static void AddOnce(OrderedMap<int, int>& counts, int itemId, int count) {
    // emplace keeps the first count and reports the repeat. Two names that a rule reads as one id
    // collide too, such as "item:13101" and "item:131012" under FourDigits.
    if (!counts.emplace(itemId, count).second) Fail("item {} is listed twice", itemId);
}

OrderedMap<int, int> ReadCounts(const Json& array, RewardName::Rule rule) {
    OrderedMap<int, int> counts;
    for (const Json& reward : array.Elements()) AddOnce(counts, rule(reward.String("name")), reward.Int("count"));
    return counts;
}

std::vector<MsgGiftItem> ReadGiftsByName(const Json& object, RewardName::Rule rule) {
    std::vector<MsgGiftItem> gifts;
    for (const auto& [name, count] : object.Members()) {
        gifts.emplace_back(rule(name), count.AsLong(), MsgGiftItem::kNoCredit);
    }
    return gifts;
}

OrderedMap<int, int> ItemCountsByName(const Json& object) {
    OrderedMap<int, int> counts;
    for (const auto& [name, count] : object.Members()) {
        // The prefix is tested first because Split would fail on a name such as "user:chip".
        if (name.starts_with("item:")) AddOnce(counts, RewardName::Split(name), count.AsInt());
    }
    return counts;
}

Shared<MsgArtifactAddition> Bonus(const Json& owner) {
    const Json bonus = owner.Get("artifact_addition");
    if (!bonus.Has("itemId")) return nullptr;
    return std::make_shared<MsgArtifactAddition>(
        MsgArtifactAddition{Config::GetItemId(bonus.String("itemId")), bonus.At("ratio").AsInt()});
}

void Credit(std::vector<MsgGiftItem>& gifts) {
    for (MsgGiftItem& gift : gifts) gift.Credit();
}

bool IsGranted(const Json& result, std::string_view codeKey) {
    const Json user = result.Get("userId");
    // A reply that names another user is not granted even when its code is 0.
    return result.Int(codeKey) == 0 && (user.IsNull() || user.AsLong() == Me::userId);
}

void CreditIfGranted(std::vector<MsgGiftItem>& gifts, const Json& result, std::string_view codeKey) {
    if (IsGranted(result, codeKey)) Credit(gifts);
}

}  // namespace reef::Rewards
