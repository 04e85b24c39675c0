#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/shared.h"

/// The settings that the server sends after login. They are empty until then and outlive logouts and table reloads.
namespace reef::GameConfig {

/// VIP level to the key of its description, a text with "|" between lines.
inline std::map<int, std::string> vipConfig;
/// The cannons that may be shown. The skin model shares this list and reorders it; a new reply makes a new list.
inline Shared<std::vector<int>> gunConfig = std::make_shared<std::vector<int>>();

void SetGameVipConfig(std::map<int, std::string> descriptions);
/// Stores the ids in ascending order.
void SetGameGunConfig(std::vector<int> cannonIds);

}  // namespace reef::GameConfig
