/*
 * Replaces each setting as a whole; the cannon ids are sorted before they go into a new shared
 * list, so a holder of the previous list keeps it unchanged.
 */
#include "config/game_config.h"

#include <algorithm>

namespace reef::GameConfig {

void SetGameVipConfig(std::map<int, std::string> descriptions) { vipConfig = std::move(descriptions); }

void SetGameGunConfig(std::vector<int> cannonIds) {
    std::sort(cannonIds.begin(), cannonIds.end());
    gunConfig = std::make_shared<std::vector<int>>(std::move(cannonIds));
}

}  // namespace reef::GameConfig
