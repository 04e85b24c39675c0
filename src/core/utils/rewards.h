#pragma once

#include <string_view>

#include "config/items.h"

namespace reef::Utils {

/// The record to show for a reward name: gold, diamonds, "item:random_crystal" or "item:1" and an item id.
/// Empty for any other name; fails when "item:1" is not followed by a number.
Config::Row<Config::Item> GetItem(std::string_view rewardName);

/// The kind whose art a fish kind uses.
int GetFishResId(int resId);

}  // namespace reef::Utils
