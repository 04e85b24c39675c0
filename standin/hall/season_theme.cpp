// The theme of the board game's hall: Christmas around Christmas, the anniversary the rest of the year.

#include "engine/text/date_time.h"
#include "standin/hall/profile.h"

namespace reef::standin {
namespace {

constexpr int kDecember = 12, kJanuary = 1;
constexpr int kFirstDay = 18, kLastDay = 3;  // 18 December to 3 January

bool IsChristmasSeason() {
    const DateTime today = DateTime::Local(static_cast<int64_t>(ServerTime() * kMsPerSecond));
    return (today.month == kDecember && today.day >= kFirstDay) || (today.month == kJanuary && today.day <= kLastDay);
}

void AddTheme(Link&, int gameId, Json& gdata) {
    if (gameId == kFishGameId) gdata.Set("cake_blessing_type", IsChristmasSeason() ? "christmas" : "anniversary");
}

const OnGameData kTheme{&AddTheme};

}  // namespace
}  // namespace reef::standin
