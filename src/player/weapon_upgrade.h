#pragma once

#include <map>
#include <string>
#include <string_view>

/// Features that stay hidden until the player's cannon has reached a multiple.
namespace reef::WeaponUpgrade {

/// Module name to the least multiple that shows it. The hot-update module supplies it.
inline std::map<std::string, int> UnlockMinMultiple;

void SetData(const std::map<std::string, int>& minMultiples);

/// True while the module is still LOCKED, which only the "v2" upgrade rules do.
bool CheckModuleCondition(std::string_view module);

}  // namespace reef::WeaponUpgrade
