#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/row.h"

namespace reef::Config {

/// Something that a bag can hold (ct_item).
struct Item {
    int itemId = 0;
    int skillId = 0;
    int64_t value = 0;  ///< what one unit sells for
    int maxNumber = 0;  ///< most units that a bag holds
    int price = 0;      ///< diamonds per unit
    std::string icon;   ///< sprite of "atlas_icon"
    std::string bigIcon;
    std::string itemName;               ///< text key
    std::string itemDesc;               ///< text key
    std::string itemDesc2;              ///< takes over in the new cannon mode
    std::vector<std::string> actions;   ///< buttons of the bag window
    std::vector<std::string> actions2;  ///< take over in the new cannon mode
    int trade_limit = 0;                ///< fewest units that can be given away
    int serve_id = 0;                   ///< the item's id in buy and sell requests
    int reproduction = 0;
    int light_effect2 = 0;  ///< glow in the reward popup: 1 orange, 2 purple

    static void Describe(Columns<Item>& c);
};

/// Gold and diamonds get a fresh record with only the icon and the finished name and description.
Row<Item> GetItem(int itemId);
/// Empty for an unknown item.
std::string GetItemIcon(int itemId);
int GetServeId(int itemId);
int GetItemIdByIcon(std::string_view icon);
/// The item whose name reads `name` to the player; 0 for none.
int GetItemIdByName(std::string_view name);

/// Switches every item to its second description and actions, until the next load.
void ReplaceItemDescAction();

/// The client item id of a server's reward name ("user:chip", "item:13101", "13101"); 0 for an unknown name.
/// Fails when "item:1" is not followed by a number.
int GetItemId(std::string_view rewardName);
/// Empty for a reward without an icon.
std::string GetItemIcon(std::string_view rewardName);
std::string GetItemBigIcon(std::string_view rewardName);
/// The reward name of the item that a fragment adds up to.
std::optional<std::string> GetFragmentItemName(std::string_view rewardName);

}  // namespace reef::Config
