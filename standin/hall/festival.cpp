// The festival check-in: while the New Year week runs, one reward a day from the public table, for a player whose
// cannon has reached the table's bar. A missed day is not made up.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/settings.h"
#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "standin/hall/profile.h"
#include "standin/hall/store_catalogue.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

const Setting kFestival{"standin.festival", "new_year",
                        "When the festival check-in runs: new_year (from 31 December to 6 January), true (every week, "
                        "Monday to Sunday) or false (never)"};

constexpr int kFirstDay = 31, kFirstMonth = 12;

enum Code { kDone, kTaken, kClosed, kCannonTooWeak, kOtherDay };

/// The festival that is on now: its first day at midnight, and how many days it has.
struct Festival {
    DateTime first;
    int days = 0;

    static std::optional<Festival> Now(const Json& schedule) {
        const int days = static_cast<int>(schedule.Size());
        const std::string when = kFestival.Text();
        if (days == 0 || when == "false") return std::nullopt;
        const DateTime today = DateTime::Local(static_cast<int64_t>(ServerTime() * kMsPerSecond)).Date();
        DateTime first;
        if (when == "true") {
            first = today.AddDays(-((today.DayOfWeek() + 6) % 7));  // the Monday of this week
        } else if (when == "new_year") {
            first = DateTime{today.month == kFirstMonth ? today.year : today.year - 1, kFirstMonth, kFirstDay};
        } else {
            Fail("standin.festival is \"{}\": new_year, true or false", when);
        }
        const Festival festival{first, days};
        const int day = festival.DayOf(today);
        if (day < 1 || day > days) return std::nullopt;
        return festival;
    }

    /// From 1 on the first day.
    int DayOf(const DateTime& date) const {
        return static_cast<int>(std::llround(static_cast<double>(date.LocalToUnixMs() - first.LocalToUnixMs()) /
                                             (kMsPerSecond * kSecondsPerDay))) +
               1;
    }
    int Today() const { return DayOf(DateTime::Local(static_cast<int64_t>(ServerTime() * kMsPerSecond)).Date()); }
    int64_t Start() const { return first.LocalToUnixMs() / kMsPerSecond; }
    int64_t End() const { return first.AddDays(days).LocalToUnixMs() / kMsPerSecond - 1; }
};

Json Schedule(const Link& link) { return link.backend.catalogue.PublicConfig().At("festivalCheckInReward"); }

/// A player must have unlocked this cannon to check in.
bool CannonTooWeak(const Link& link) {
    return link.player->weapon < link.backend.catalogue.PublicConfig().Int("festivalCheckInWeapon");
}

/// The days taken of the festival, which it names by its first day, so that a festival of another year starts afresh.
struct Taken {
    std::string festival;
    std::vector<int> days;

    static Taken Of(const Player& player, const Festival& now) {
        Taken taken{now.first.Format("yyyyMMdd"), {}};
        const Json note = player.notes.Get("festivalCheckIn");
        if (!note.IsObject() || note.String("festival") != taken.festival) return taken;
        for (const Json& day : note.At("days").Elements()) taken.days.push_back(day.AsInt());
        return taken;
    }
    bool Has(int day) const { return std::ranges::find(days, day) != days.end(); }
    void Save(Player& player) const {
        player.notes.Set("festivalCheckIn", Json::Object({{"festival", festival}, {"days", Json::ArrayOf(days)}}));
    }
};

void SendInfo(Link& link, const Json&) {
    const Player& player = *link.player;
    const std::optional<Festival> festival = Festival::Now(Schedule(link));
    Json info = Json::Object({{"now_time", static_cast<int64_t>(ServerTime())}});
    if (festival) {
        info.Set("start_time", festival->Start())
            .Set("end_time", festival->End())
            .Set("is_gun_limit", CannonTooWeak(link) ? 1 : 0)
            .Set("has_got", Taken::Of(player, *festival).Has(festival->Today()) ? 1 : 0)
            .Set("checkIn_id", festival->Today())
            // Beyond what the record reads: which of the days before today were taken, for the window's cards.
            .Set("taken_days", Json::ArrayOf(Taken::Of(player, *festival).days));
    }
    link.Send("game", "new_year_checkin_info",
              Json::Object({{"userId", player.id}, {"gameId", kFishGameId}, {"activity_info", info}}));
}

void Claim(Link& link, const Json& params) {
    Player& player = *link.player;
    const Json schedule = Schedule(link);
    const std::optional<Festival> festival = Festival::Now(schedule);
    const auto answer = [&](int code, Json rewards) {
        link.Send("game", "new_year_checkin_reward",
                  Json::Object({{"userId", player.id},
                                {"gameId", kFishGameId},
                                {"res_code", code},
                                {"res_reward", std::move(rewards)}}));
    };
    if (!festival) return answer(kClosed, Json::Array());
    if (CannonTooWeak(link)) return answer(kCannonTooWeak, Json::Array());
    const int today = festival->Today();
    if (params.Int("checkin_id") != today) return answer(kOtherDay, Json::Array());
    Taken taken = Taken::Of(player, *festival);
    if (taken.Has(today)) return answer(kTaken, Json::Array());

    Goods reward;
    for (const auto& [item, count] : schedule.At(static_cast<size_t>(today - 1)).Members())
        reward[Strings::ParseInt(item)] += count.AsLong();
    taken.days.push_back(today);
    taken.Save(player);
    player.Give(reward);
    answer(kDone, NamedGoods(reward));
}

void AddFestival(Link& link, int gameId, Json& gdata) {
    if (gameId == kFishGameId) gdata.Set("isNewYearCheckInOpen", Festival::Now(Schedule(link)).has_value());
}

const OnGameData kOpen{&AddFestival};
const Request kRequests[] = {{"game/new_year_checkin_info", &SendInfo}, {"game/new_year_checkin_reward", &Claim}};

}  // namespace
}  // namespace reef::standin
