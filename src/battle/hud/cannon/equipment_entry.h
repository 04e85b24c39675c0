#pragma once

#include <string_view>

namespace reef {

/// Where the player asked for the equipment window, as analytics numbers it.
enum class EquipmentEntry { Menu = 1, ForgeButton = 2 };

/// Opens the equipment window, in whichever of its two forms the hall has chosen, at "forge" or "cannon".
void OpenEquipment(std::string_view page, EquipmentEntry entry);

}  // namespace reef
