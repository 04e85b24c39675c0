// Which activities are open, in the lobby and at each room's tables.

#include "standin/hall/activities.h"

#include <algorithm>
#include <map>

#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "standin/hall/profile.h"

namespace reef::standin {
namespace {

/// By the lobby's room id; the rooms that are missing run no lottery.
const std::map<int, std::string_view> kLotteryOfRoom{{28002, "monopoly"}, {28003, "pirate"}, {28005, "peal_present"}};

/// The ranking competition shares the room with the pearl event, which it replaces while it runs: at weekends.
const Setting kCompetition{"standin.competition", "weekends",
                           "When room 28005 runs the ranking competition in place of the pearl event: weekends, "
                           "true (always) or false (never)"};

bool CompetitionRuns() {
    const std::string when = kCompetition.Text();
    // Any text other than "weekends" and "true" counts as false.
    if (when != "weekends") return when == "true";
    const int day = DateTime::Local(static_cast<int64_t>(ServerTime() * kMsPerSecond)).DayOfWeek();
    // Days are numbered from Sunday as 0, so 6 is Saturday.
    return day == 0 || day == 6;
}

constexpr int kRoomIdScale = 10000;  // the client sends its room id times this

// The list is made at its first use, because entries in other files register during static
// initialization, whose order across files is not fixed.
std::vector<const ListedActivity*>& Listed() {
    static std::vector<const ListedActivity*> listed;
    return listed;
}

void ListRunning(Link& link, Json& info) {
    for (const ListedActivity* activity : Listed())
        if (activity->runs(*link.player))
            info.Push(Json::Object({{"Id", activity->id}, {"name", activity->name}, {"isOpen", 1}}));
}
void OpenRunning(Link& link, std::vector<std::string>& open) {
    for (const ListedActivity* activity : Listed())
        if (activity->runs(*link.player)) open.emplace_back(activity->id);
}
const OnActivityList kListRunning{&ListRunning};
const OnOpenActivities kOpenRunning{&OpenRunning};

// Serves both the login and the client's own request, so both give the same list, gathered anew
// from the hook each time.
void SendOpenActivities(Link& link) {
    std::vector<std::string> open;
    OnOpenActivities::Run(link, open);
    link.Send("new_activity_update", Json::Object({{"openNewAct", Json::ArrayOf(open)}}));
}

void SendLotteryType(Link& link, const Json& params) {
    // 280030000 becomes 28003, the room of "pirate".
    const int room = params.Int("roomid") / kRoomIdScale;
    link.Send("game", "update_lottery_types", Json::Object({{"openType", LotteryTypeOf(room)}}));
}

const OnLogin kTellAtLogin{&SendOpenActivities};
const Request kRequests[] = {
    {"game/new_activity", [](Link& link, const Json&) { SendOpenActivities(link); }},
    {"game/update_lottery_types", &SendLotteryType},
};

}  // namespace

ListedActivity::ListedActivity(const char* id, const char* name, Runs runs) : id(id), name(name), runs(runs) {
    // The list keeps this address, so an entry must live as long as the program and not be a
    // temporary.
    Listed().push_back(this);
}

int SecondsToMidnight() {
    const DateTime now = DateTime::Now();
    // Runs from 86400 at midnight exactly down to 1 at 23:59:59, and is never 0.
    return kSecondsPerDay - (now.hour * 3600 + now.minute * 60 + now.second);
}

int64_t EndOfDayAfter(int64_t start, int days) {
    // From Monday 15:00 with 2 days, `last` is Wednesday 15:00; adding a day and taking off the 15
    // hours gives the midnight that ends Wednesday.
    const int64_t last = start + int64_t{days} * kSecondsPerDay;
    const DateTime day = DateTime::Local(last * kMsPerSecond);
    return last + kSecondsPerDay - (day.hour * 3600 + day.minute * 60 + day.second);
}

/// How far each scripted list has been read, by its setting.
struct ScriptedRolls {
    std::map<std::string, std::pair<std::string, size_t>> read;
};

std::optional<int> NextScripted(Backend& backend, const Setting& scripted, int least, int most) {
    auto& [list, next] = backend.State<ScriptedRolls>().read[std::string(scripted.Key())];
    // A changed setting starts again from its first number; the comma keeps both assignments under
    // the condition.
    if (list != scripted.Text()) list = scripted.Text(), next = 0;
    const std::vector<std::string> rolls = Strings::Split(list, ',');
    if (list.empty() || next >= rolls.size()) return std::nullopt;
    // A number out of range still uses up its turn: "9,2" held between 1 and 6 gives 6, then 2.
    return std::clamp(Strings::ParseInt(Strings::Trim(rolls[next++])), least, most);
}

int NextRoll(Backend& backend, const Setting& scripted, int most) {
    const std::optional<int> roll = NextScripted(backend, scripted, 1, most);
    // The upper bound of Range is exclusive, hence the one added.
    return roll ? *roll : backend.random.Range(1, most + 1);
}

std::string_view LotteryTypeOf(int roomId) {
    constexpr int kCompetitionRoom = 28005;
    // Asked before the map, which names the room's event for the rest of the week.
    if (roomId == kCompetitionRoom && CompetitionRuns()) return "competition";
    const auto found = kLotteryOfRoom.find(roomId);
    return found == kLotteryOfRoom.end() ? std::string_view{} : found->second;
}

}  // namespace reef::standin
