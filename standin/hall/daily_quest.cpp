// The day's tasks: counted from what the player does at a table, they give points that open five boxes. The fifth is
// a draw over the lucky cells of ct_dailyquest_lucky, by their probabilities.

#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"
#include "standin/table/catching.h"
#include "standin/table/skills.h"

namespace reef::standin {
namespace {

// Turns what happens at the table into task counts, the counts into points, and the points into
// boxes that can be opened. The hooks at the end feed CountAtSeat, which passes real players on to
// Count; PayShare calls Count directly. Points are not kept in the note but reckoned from the
// counts and the catalogue each time, so a changed goal or value in ct_daily_quest also applies to
// counts already made. Claim, SendUpdate and AddBoxesDot read the same note through Day, so they
// agree on the points and on the boxes already opened.
constexpr int kBoxes = 5, kLuckyBox = 5;
constexpr int kLock = 5101, kFreeze = 5102;
constexpr double kMinute = 60;
constexpr int kShareTask = 6316;
const Goods kSharePrize{{kDiamonds, 20}};

// What each task counts.
enum class Deed { Shot, Catch, Skill, Minute, Share };
// Two tasks may count the same deed: a single shot advances both 6301 and 6305, each up to its own
// goal.
const std::map<int, Deed> kTasks{{6301, Deed::Shot},       {6302, Deed::Catch}, {6303, Deed::Skill},
                                 {6304, Deed::Minute},     {6305, Deed::Shot},  {6306, Deed::Catch},
                                 {kShareTask, Deed::Share}};

std::string Today() { return DateTime::Now().Format("yyyyMMdd"); }

/// The player's day, in `notes`: {"day", "done": {quest id: count}, "claimed": [levels]}. A new day starts afresh;
/// a day without its date, as a hand may write it, is today's.
Json Day(const Player& player) {
    const Json kept = player.notes.Get("daily_quest");
    const bool current = kept.IsObject() && (!kept.Has("day") || kept.String("day") == Today());
    // Nothing is written here; the fresh day reaches the notes only when Count or Claim sets it. A
    // "done" or "claimed" of the wrong type is replaced by an empty one, so callers can rely on
    // their shapes.
    Json day =
        Json::Object({{"day", Today()},
                      {"done", current && kept.Get("done").IsObject() ? kept.Get("done") : Json::Object()},
                      {"claimed", current && kept.Get("claimed").IsArray() ? kept.Get("claimed") : Json::Array()}});
    return day;
}

const TsvRow* Quest(const Catalogue& catalogue, int id) { return catalogue.Find("ct_daily_quest", id); }

// A task gives its full value once its goal is reached and nothing before: with a goal of 10 worth
// 20 points, a count of 9 adds 0. Counts whose task is not in the catalogue are passed over.
int Points(const Catalogue& catalogue, const Json& day) {
    int points = 0;
    for (const auto& [id, count] : day.At("done").Members()) {
        const TsvRow* quest = Quest(catalogue, Strings::ParseInt(id));
        if (quest && count.AsInt() >= quest->Int("quest_goal")) points += quest->Int("quest_activevalue");
    }
    return points;
}

void Count(const Catalogue& catalogue, Player& player, Deed deed) {
    Json day = Day(player);
    Json done = day.At("done");
    for (const auto& [id, counts] : kTasks) {
        const TsvRow* quest = Quest(catalogue, id);
        if (counts != deed || !quest) continue;
        const std::string key = std::to_string(id);
        // The count stops at the goal, so the client never sees more than a full task: at 10 of
        // 10, one more deed gives min(11, 10) = 10.
        done.Set(key, std::min(done.Int(key) + 1, quest->Int("quest_goal")));
    }
    player.notes.Set("daily_quest", day.Set("done", done));
}

void CountAtSeat(Seat& seat, Deed deed) {
    // Robots fire and catch through the same hooks but have no day to keep.
    if (!seat.IsRobot()) Count(seat.table.backend.catalogue, *seat.player, deed);
}

void SendUpdate(Link& link, const Json&) {
    const Catalogue& catalogue = link.backend.catalogue;
    const Json day = Day(*link.player);
    Json list = Json::Array();
    for (const auto& [id, deed] : kTasks) {
        // A task that the catalogue lacks is left out here just as Count leaves it uncounted.
        if (!Quest(catalogue, id)) continue;
        list.Push(Json::Object({{"Id", std::to_string(id)}, {"v", day.At("done").Int(std::to_string(id))}}));
    }
    link.Send("daily_quest", "update",
              Json::Object({{"totalValue", Points(catalogue, day)}, {"list", list}, {"gotReward", day.At("claimed")}}));
}

/// A cell of the lucky table, by its probabilities.
const TsvRow& Draw(Backend& backend) {
    const std::vector<TsvRow>& cells = backend.catalogue.Rows("ct_dailyquest_lucky");
    int total = 0;
    for (const TsvRow& cell : cells) total += cell.Int("probability");
    // The lower bound of 1 keeps the range from being empty when the probabilities add up to
    // nothing.
    int roll = backend.random.Range(0, std::max(total, 1));
    for (const TsvRow& cell : cells) {
        // Each cell takes as many rolls as its probability. With 5, 3 and 2, a roll of 6 leaves 1
        // after the first cell and -2 after the second, so the second is drawn; a cell of
        // probability 0 is passed over. If no cell takes the roll, the last one is the answer.
        if ((roll -= cell.Int("probability")) < 0) return cell;
    }
    return cells.back();
}

// The reward message names the currencies by word and other goods by their number plus the wire
// offset, unlike the share's answer, which uses WireName.
std::string RewardKey(int item) {
    if (item == kGold) return "chip";
    if (item == kDiamonds) return "dmd";
    if (item == kMedals) return "medal";
    return "item:" + std::to_string(item + kWireItemOffset);
}

/// Opens a box once: a claim for a box that is locked or open already is dropped.
void Claim(Link& link, const Json& params) {
    const Catalogue& catalogue = link.backend.catalogue;
    Player& player = *link.player;
    const int level = params.Int("rewardLevel");
    Json day = Day(player);
    Json claimed = day.At("claimed");
    // The level comes from the client, so it is checked against the range before the lookup; a
    // null box covers both a bad level and a missing row.
    const TsvRow* box = level >= 1 && level <= kBoxes ? catalogue.Find("ct_dailyquest_reward", level) : nullptr;
    const bool open = std::ranges::count(claimed.AsList<int>(), level) > 0;
    // Everything is checked before the prize is made, so a dropped claim draws no lucky cell and
    // changes no note.
    if (!box || open || Points(catalogue, day) < box->Int("active_value")) return;

    Goods prize;
    int position = 0;
    if (level == kLuckyBox) {
        const TsvRow& cell = Draw(link.backend);
        position = cell.IntKey();
        // A cell with no number, or 0, still gives one of its item.
        prize[cell.Int("item_id")] += std::max(cell.Int("number"), 1);
    } else {
        for (const std::string_view reward : {"reward1", "reward2"}) {
            const int item = box->Int(fmt::format("{}_type", reward));
            // Added rather than assigned, so a box whose two rewards are the same item gives their
            // sum: 100 and 50 gold become 150. A type of 0 or less means that the slot is empty.
            if (item > 0) prize[item] += box->Int(fmt::format("{}_number", reward));
        }
    }
    // The level goes into the note before the goods are given, and the same list is sent back as
    // "gotReward", so the client sees this box as opened.
    claimed.Push(level);
    player.notes.Set("daily_quest", day.Set("claimed", claimed));
    player.Give(prize);

    Json rewards = Json::Object();
    for (const auto& [item, count] : prize) rewards.Set(RewardKey(item), count);
    link.Send("daily_quest", "reward",
              Json::Object({{"code", 0},
                            {"userId", player.id},
                            {"rewardLevel", level},
                            {"position_id", position},
                            {"totalValue", Points(catalogue, day)},
                            {"gotReward", claimed},
                            {"rwx", rewards}}));
    // Comes after the note is kept, because AddBoxesDot reads the claimed boxes from there; the
    // box just opened no longer counts as ready.
    SendModuleTips(link);
}

/// What a share asks for; the client only needs the answer to be there.
void DescribeShare(Link& link, const Json& params) {
    link.Send("get_share_info", "get",
              Json::Object({{"code", 0},
                            {"page", params.String("page")},
                            {"from", params.String("from")},
                            {"title", "珊海炮手"},
                            {"contents", "一起来珊海炮手捕鱼吧！"},
                            {"url", ""}}));
}

/// The first share of a day pays the diamonds that the share task shows.
void PayShare(Link& link, const Json&) {
    Player& player = *link.player;
    // Has to be read before Count, which raises this very number; afterwards the day's first share
    // would look like a repeat.
    const bool first = Day(player).At("done").Int(std::to_string(kShareTask)) == 0;
    Count(link.backend.catalogue, player, Deed::Share);
    if (!first) return link.Send("get_share_info", "share_complete_reward", Json::Object({{"code", 1}}));
    player.Give(kSharePrize);
    Json reward = Json::Array();
    for (const auto& [item, count] : kSharePrize)
        reward.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
    link.Send("get_share_info", "share_complete_reward",
              Json::Object({{"code", 0}, {"userId", player.id}, {"reward", reward}}));
}

/// Whole minutes at the table count, for each seat of a client.
struct Stay {
    // The clock starts when the seat's Stay is created, so time before that earns nothing.
    double countedUntil = ServerTime();
};

void CountMinutes(Table& table) {
    for (Seat* seat : table.Seats()) {
        double& until = seat->State<Stay>().countedUntil;
        // Moves on by whole minutes instead of jumping to the present, so the remainder is kept:
        // after 130 seconds two minutes are counted and 10 seconds go towards the third. The loop
        // also catches up when ticks come late.
        while (ServerTime() - until >= kMinute) {
            until += kMinute;
            CountAtSeat(*seat, Deed::Minute);
        }
    }
}

void AddBoxesDot(Link& link, Json& modules) {
    const Catalogue& catalogue = link.backend.catalogue;
    const Json day = Day(*link.player);
    const int points = Points(catalogue, day);
    int ready = 0;
    for (int level = 1; level <= kBoxes; ++level) {
        const TsvRow* box = catalogue.Find("ct_dailyquest_reward", level);
        const bool open = std::ranges::count(day.At("claimed").AsList<int>(), level) > 0;
        // The same conditions as in Claim, so the number on the dot is the number of boxes that a
        // claim would open now. It is sent even when it is 0.
        if (box && !open && points >= box->Int("active_value")) ++ready;
    }
    modules.Push(Json::Object({{"name", "dailyTask"}, {"type", 0}, {"count", ready}}));
}

void ListDailyQuest(Link&, Json& info) {
    info.Push(Json::Object({{"Id", "daily_quest"}, {"name", "每日任务"}, {"isOpen", 1}}));
}

const Request kRequests[] = {{"daily_quest/update", &SendUpdate},
                             {"daily_quest/reward", &Claim},
                             {"get_share_info/get_share_info", &DescribeShare},
                             {"get_share_info/share_complete", &PayShare}};
// The cost is ignored: a dear shot counts as one, like a cheap one.
const OnShotFired kShots{[](Seat& seat, int64_t /*cost*/) { CountAtSeat(seat, Deed::Shot); }};
const OnFishTaken kCatches{[](const Catch& caught) { CountAtSeat(caught.seat, Deed::Catch); }};
// Only the lock and freeze skills count towards the skill task; using another one leaves the note
// untouched.
const OnSkillUsed kSkills{[](Seat& seat, int skill) {
    if (skill == kLock || skill == kFreeze) CountAtSeat(seat, Deed::Skill);
}};
const OnTableTick kMinutes{&CountMinutes};
const OnModuleTips kDot{&AddBoxesDot};
const OnActivityList kEntry{&ListDailyQuest};

}  // namespace
}  // namespace reef::standin
