/*
 * Places the numbered cells on a plane whose origin is the middle of the grid, and tells whether
 * the current level is the last.
 */
#include "activities/board/monopoly_data.h"

#include "engine/base/members.h"

namespace reef {

void MonoPolyRewardItem::Describe(Members<MonoPolyRewardItem>& m) {
    REEF_FIELDS(MonoPolyRewardItem, itemId, itemCount, addition, isGangzhu, type, evtId);
}

namespace MonopolyData {

Vec2 GetPt(int cell) {
    const auto centreOf = [](int64_t column, int64_t line) {
        return Vec2{(static_cast<float>(column) - (col - 1) * 0.5f) * sx,
                    (static_cast<float>(line) - (static_cast<float>(row) - 1) * 0.5f) * sy};
    };
    if (cell == 0) return centreOf(-1, 0);
    const int64_t line = (int64_t{cell} - 1) / col, along = (int64_t{cell} - 1) % col;
    return centreOf(line % 2 != 0 ? col - 1 - along : along, line);
}

bool IsLastMission() { return missionId == std::ssize(mission_rewards); }

}  // namespace MonopolyData
}  // namespace reef
