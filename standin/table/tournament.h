#pragma once

#include <optional>
#include <string>

#include "standin/table/table.h"

namespace reef::standin {

/// Where the table tournament of a room stands at a Unix time.
struct MatchPhase {
    enum State { kNone = -1, kCountDown = 0, kRunning = 1, kBetween = 2 };

    int confId = 0;
    State state = kNone;
    std::string matchId;  ///< of the match counting down, running or last ended; empty for none
    int64_t countDownAt = 0, startAt = 0, endAt = 0;  ///< of that match, Unix seconds
    int64_t nextStartAt = 0;                          ///< of the match after it; 0 for none within a day
};

/// The phase of the room's tournament then; `std::nullopt` for a room that the schedule never names.
std::optional<MatchPhase> TournamentPhase(Backend& backend, int roomId, int64_t now);

}  // namespace reef::standin
