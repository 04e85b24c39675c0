#pragma once

#include "tools/pack/conversion.h"
#include "tools/pack/grouping.h"

namespace reef {

/// Mounts the assets and loads every template, scene and other described asset as the game will. The built-in ones
/// must also load with nothing else mounted. Returns what is broken, each as "path:line: message".
std::vector<std::string> CheckAssets(const AssetSet& assets, const Grouping& grouping);

}  // namespace reef
