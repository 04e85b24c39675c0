#pragma once

#include <string_view>
#include <vector>

#include "config/items.h"

namespace reef {
class Json;
struct MsgGiftItem;
}  // namespace reef

/// What the reward names of replies stand for.
namespace reef::Utils {

/// The entries of a list of {"name", "count"}, each with its wallet credit queued. Gold that repeats the first gold
/// amount is marked as doubled, and so is all gold after it. A malformed list fails and queues nothing.
std::vector<MsgGiftItem> PraseGameReward(const Json& rewards);

/// The record to show for a reward name: gold, diamonds, "item:random_crystal" or "item:1" and an item id.
/// Empty for any other name; fails when "item:1" is not followed by a number.
Config::Row<Config::Item> GetItem(std::string_view rewardName);

/// The displayed count of a currency or a bag item. Id 103 gives the conches, not the medals.
double GetItemCount(int itemId);

}  // namespace reef::Utils
