/*
 * Holds the rules for a player's goods and turns a player into JSON and back. Payments and gifts
 * go through Count and Most, which supply the answer for an item that is absent or has no cap.
 * Describe and Apply share the tables of names below, so that what one writes the other accepts.
 * Apply changes only the keys it is given, which lets a partial state be laid over an existing
 * player.
 */
#include "standin/data/player.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace reef::standin {
namespace {

constexpr int kHeadPictures = 6;

// A field added here is both saved and loaded. The names are part of stored records: after one is
// renamed, Apply would refuse the old records that have it.
const std::map<std::string, int Player::*> kNumbers{
    {"exp", &Player::exp},       {"level", &Player::level}, {"vip", &Player::vip},   {"charm", &Player::charm},
    {"weapon", &Player::weapon}, {"skin", &Player::skin},   {"wing", &Player::wing}, {"shots", &Player::shots}};

// A value without a word here would be left out by Describe and come back as the default, Adult.
const std::map<std::string, Certification> kCertifications{{"adult", Certification::Adult},
                                                           {"none", Certification::None},
                                                           {"minor", Certification::Minor},
                                                           {"incomplete", Certification::Incomplete}};

Json DescribeGoods(const Goods& goods) {
    Json counts = Json::Object();
    for (const auto& [item, count] : goods) counts.Set(std::to_string(item), count);
    return counts;
}

// Counts are set, not added, and items that are not named keep theirs.
void ApplyGoods(Goods& goods, const Json& counts) {
    for (const auto& [item, count] : counts.Members()) goods[Strings::ParseInt(item)] = count.AsLong();
}

}  // namespace

// Uses find because goods[item] would insert a zero, and the player would then differ from its
// saved copy merely for being asked.
int64_t Player::Count(int item) const {
    const auto found = goods.find(item);
    return found == goods.end() ? 0 : found->second;
}

std::string Player::HeadPicture() const {
    if (notes.Has("head")) return notes.String("head");
    // User 10001 leaves 5 when divided by 6 and gets "head_6.png"; 10002 leaves 0 and gets
    // "head_1.png".
    return fmt::format("head_{}.png", id % kHeadPictures + 1);
}

bool Player::Has(const Goods& wanted) const {
    return std::all_of(wanted.begin(), wanted.end(),
                       [&](const auto& want) { return Count(want.first) >= want.second; });
}

// INT64_MAX stands for no limit, both when the player has no caps at all and when this item has
// none.
int64_t Player::Most(int item) const {
    if (!caps) return INT64_MAX;
    const auto found = caps->find(item);
    return found == caps->end() ? INT64_MAX : found->second;
}

// Each item is judged alone. A count of 0 or less fits even in a bag that is over its cap.
bool Player::Fits(const Goods& given) const {
    return std::all_of(given.begin(), given.end(), [&](const auto& give) {
        return give.second <= 0 || Count(give.first) + give.second <= Most(give.first);
    });
}

// With a cap of 100, giving 20 to a bag of 90 leaves 100, and giving 5 to one of 120 leaves 120. A
// negative count is simply added, so it takes goods away without regard to the cap.
void Player::Give(const Goods& given) {
    for (const auto& [item, count] : given) {
        int64_t& held = goods[item];
        const int64_t most = Most(item);
        // A bag that already holds more than the most keeps it.
        held = count > 0 && held + count > most ? std::max(held, most) : held + count;
    }
}

// The whole price is checked before anything is taken, so a refusal leaves the goods as they were.
// An item that is used up stays in the map with 0.
bool Player::Pay(const Goods& price) {
    if (!Has(price)) return false;
    for (const auto& [item, count] : price) goods[item] -= count;
    return true;
}

// Money has no key of its own here: gold is written among the items as 101. The ids and caps are
// left out, so whoever loads a player must set them, as Accounts::Load does.
Json Player::Describe() const {
    Json boxed = Json::Object();
    for (const auto& [box, contents] : boxes) boxed.Set(std::to_string(box), DescribeGoods(contents));
    Json state = Json::Object(
        {{"name", name}, {"created", created}, {"items", DescribeGoods(goods)}, {"boxes", boxed}, {"notes", notes}});
    for (const auto& [key, field] : kNumbers) state.Set(key, this->*field);
    for (const auto& [word, value] : kCertifications) {
        if (value == certification) state.Set("certification", word);
    }
    return state;
}

// Keys are applied one after another, so when a bad one throws, those before it have already taken
// effect.
void Player::Apply(const Json& state) {
    for (const auto& [key, value] : state.Members()) {
        if (kNumbers.contains(key)) {
            this->*kNumbers.at(key) = value.AsInt();
        } else if (key == "gold" || key == "diamonds" || key == "conches") {
            goods[key == "gold" ? kGold : key == "diamonds" ? kDiamonds : kConches] = value.AsLong();
        } else if (key == "items") {
            ApplyGoods(goods, value);
        } else if (key == "boxes") {
            for (const auto& [box, contents] : value.Members()) ApplyGoods(boxes[Strings::ParseInt(box)], contents);
        } else if (key == "notes") {
            // Merges by feature: a note that is given replaces the old one whole, and the other
            // features' notes stay.
            for (const auto& [feature, note] : value.Members()) notes.Set(feature, note);
        } else if (key == "name") {
            name = value.AsString();
        } else if (key == "created") {
            created = value.AsLong();
        } else if (key == "certification" && kCertifications.contains(value.AsString())) {
            certification = kCertifications.at(value.AsString());
        } else {
            // An unknown certification word ends up here too, since its branch above asks for a
            // known one.
            Fail("a player cannot have {} = {}", key, value.Dump());
        }
    }
}

}  // namespace reef::standin
