#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standin/table/table.h"

namespace reef::standin {

/// Announces the world boss, which comes a little later. Does nothing while its event runs.
void AnnounceWorldBoss(Table& table);

/// What a rank wins at that table, or at the dearest room's without one; nothing beyond the last rank.
std::optional<Goods> WorldBossPrize(const Catalogue& catalogue, const Table* table, int rank);

/// One visit of the world boss that has ended, with its fighters by rank.
struct WorldBossRound {
    struct Fighter {
        int userId = 0, vip = 0;
        std::string name, icon;
        int64_t damage = 0;
    };
    std::string key;  ///< when it ended, local time "yyyy-MM-dd HH:mm:ss", unique among the rounds
    std::string day;  ///< "yyyyMMdd"
    int room = 0;
    int killerId = 0, killerVip = 0;  ///< 0 when the boss got away
    std::string killerName;
    std::vector<Fighter> ranking;
};

/// Every visit that has ended, at any table, oldest first.
struct WorldBossHistory {
    std::vector<WorldBossRound> rounds;
};

}  // namespace reef::standin
