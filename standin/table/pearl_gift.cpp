// The pearl event: in its room caught fish drop pearls towards a chain of tasks, each paid once when claimed, after
// which the next begins with the pearls left over. It runs a calendar week at a time and starts again each Monday.
// A player of the event who has run out of gold is offered a free gift and then a cheap one.

#include <algorithm>
#include <ranges>

#include "engine/base/settings.h"
#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "standin/data/kept.h"
#include "standin/hall/activities.h"
#include "standin/hall/relief.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

constexpr char kLotteryType[] = "peal_present", kLobbyActivity[] = "peal_present_gift";
constexpr int kPinballBall = 3588;  // the reward "gangzhu"
constexpr int kDaysAWeek = 7;
enum ClaimCode { kPaid = 0, kNotFinished = 1, kUnknownTask = 2 };
enum OfferCode { kOpen = 0, kClosed = 1 };
enum GiftCode { kGiven = 0, kRefused = 1 };

struct Task {
    int pearls;
    int item;  ///< kPinballBall is named "gangzhu"
    int64_t count;
};

/// The chain; past its end the last task comes round again.
const Task kTasks[] = {
    {10, kGold, 8000}, {20, 3104, 2}, {30, kPinballBall, 1}, {50, kDiamonds, 20}, {80, kGold, 50000},
};

/// Pearls from a catch: a fifth of the tier that came up, a fish of less having that share of a chance of one pearl.
constexpr int kWorthAPearl = 5, kMostPearls = 30;
const Setting kScriptedDrops{"standin.pearl_drops", "",
                             "The pearls that the pearl event's catches drop in turn, such as \"7,3\", and then none; "
                             "empty for the fish's worth"};

/// The offer to a bankrupt player: the first gift is free, the second opens once it is taken.
struct Gift {
    const char* productId;
    Goods goods;
    int64_t diamonds;  ///< the price; 0 is free
    int needs;         ///< the gift that must be taken first, as an index, or -1
};
const Gift kGifts[] = {
    {"pearl_bankrupt_free", {{kGold, 20000}}, 0, -1},
    {"pearl_bankrupt_cheap", {{kGold, 120000}, {3101, 2}}, 30, 0},
};

std::string WeekOf(const DateTime& now) {
    return now.Date().AddDays(-((now.DayOfWeek() + 6) % kDaysAWeek)).Format("yyyy-MM-dd");
}

int SecondsLeft() {
    const DateTime now = DateTime::Now();
    const int daysAfterToday = kDaysAWeek - 1 - (now.DayOfWeek() + 6) % kDaysAWeek;
    return SecondsToMidnight() + daysAfterToday * kSecondsPerDay;
}

/// The notes' "pearl_gift": the week, the task reached, its pearls and the gifts taken. A new week starts afresh.
struct Progress {
    static constexpr auto Note() {
        return NoteOf{"pearl_gift", std::tuple{Field("week", &Progress::week), Field("task", &Progress::task),
                                               Field("pearls", &Progress::pearls), Field("gifts", &Progress::gifts)}};
    }

    static Progress Of(const Player& player) {
        const std::string week = WeekOf(DateTime::Now());
        const Progress kept = Note().Read(player);
        return kept.week == week ? kept : Progress{week};
    }
    void Keep(Player& player) const { Note().Write(player, *this); }

    const Task& Current() const { return kTasks[std::min<size_t>(task, std::size(kTasks) - 1)]; }
    std::string Id() const { return std::to_string(task + 1); }
    bool Took(int gift) const { return (gifts >> gift & 1) != 0; }

    std::string week;
    int task = 0, pearls = 0, gifts = 0;
};

std::string NameOf(int item) { return item == kPinballBall ? "gangzhu" : WireName(item); }

Json Rewards(const Task& task) {
    return Json::Array({Json::Object({{"name", NameOf(task.item)}, {"count", task.count}})});
}

Json TaskInfo(const Progress& progress) {
    const Task& task = progress.Current();
    return Json::Object({{"task_id", progress.Id()},
                         {"current_peal_count", progress.pearls},
                         {"require_peal_count", task.pearls},
                         {"items", Rewards(task)}});
}

bool InEventRoom(const Seat& seat) { return !seat.IsRobot() && LotteryTypeOf(seat.table.RoomId()) == kLotteryType; }

void SendTask(Link& link, int fishId = 0, int dropped = 0) {
    Json result = Json::Object({{"task_info", TaskInfo(Progress::Of(*link.player))}, {"countdown_sec", SecondsLeft()}});
    if (fishId != 0) {
        result.Set("fish_id", fishId);
        result.Set("drop_num", dropped);
    }
    link.Send("game", "notify_peal_task_info", result);
}

/// How far the scripted drops have been read; a new list starts again.
struct ScriptedDrops {
    std::string list;
    size_t next = 0;
};

int PearlsOf(Backend& backend, const Catch& caught) {
    if (!kScriptedDrops.Text().empty()) {
        auto& [list, next] = backend.State<ScriptedDrops>();
        if (list != kScriptedDrops.Text()) list = kScriptedDrops.Text(), next = 0;
        const std::vector<std::string> drops = Strings::Split(list, ',');
        return next < drops.size() ? std::clamp(Strings::ParseInt(Strings::Trim(drops[next++])), 0, kMostPearls) : 0;
    }
    if (caught.worth >= kWorthAPearl) return std::min(caught.worth / kWorthAPearl, kMostPearls);
    return backend.random.Range(0, kWorthAPearl) < caught.worth ? 1 : 0;
}

void OnCatch(const Catch& caught) {
    if (!InEventRoom(caught.seat)) return;
    const int dropped = PearlsOf(caught.seat.table.backend, caught);
    if (dropped <= 0) return;
    Player& player = *caught.seat.player;
    Progress progress = Progress::Of(player);
    progress.pearls += dropped;
    progress.Keep(player);
    SendTask(*caught.seat.link, caught.fish.id, dropped);
}

/// The task's reward and the next task are saved together, before the answer.
void Claim(Link& link, const Json& params) {
    Player& player = *link.player;
    Progress progress = Progress::Of(player);
    const Task& task = progress.Current();
    const auto refuse = [&](ClaimCode code) {
        link.Send("game", "peal_present_reward", Json::Object({{"code", code}, {"countdown_sec", SecondsLeft()}}));
    };
    if (params.String("task_id") != progress.Id()) return refuse(kUnknownTask);
    if (progress.pearls < task.pearls) return refuse(kNotFinished);
    player.Give({{task.item, task.count}});
    progress.pearls -= task.pearls;
    progress.task += 1;
    progress.Keep(player);
    link.Send("game", "peal_present_reward",
              Json::Object({{"code", kPaid},
                            {"rewards", Rewards(task)},
                            {"task_info", TaskInfo(progress)},
                            {"countdown_sec", SecondsLeft()}}));
}

Json GiftList(const Progress& progress) {
    Json list = Json::Array();
    for (size_t i = 0; i < std::size(kGifts); ++i) {
        const Gift& gift = kGifts[i];
        list.Push(Json::Object({{"product_id", gift.productId},
                                {"product_items", NamedGoods(gift.goods)},
                                {"exchange_item", gift.diamonds > 0 ? WireName(kDiamonds) : ""},
                                {"exchange_count", gift.diamonds},
                                {"buy_count", progress.Took(static_cast<int>(i)) ? 1 : 0},
                                {"buy_limit", 1}}));
    }
    return list;
}

bool Offered(const Seat& seat, const Progress& progress) {
    const bool anyLeft = std::ranges::any_of(std::views::iota(0, static_cast<int>(std::size(kGifts))),
                                             [&](int gift) { return !progress.Took(gift); });
    // Once a gift is taken the offer stays until both are, though the first may have lifted the player out of need.
    const bool inNeed = progress.gifts != 0 || IsBroke(seat.table.backend.catalogue, *seat.player);
    return InEventRoom(seat) && anyLeft && inNeed;
}

void SendOffer(Seat& seat, const Json&) {
    if (seat.IsRobot()) return;
    const Progress progress = Progress::Of(*seat.player);
    if (!Offered(seat, progress))
        return seat.Reply("game", Json::Object({{"action", "peal_present_discount_gift_info"}, {"code", kClosed}}));
    seat.Reply("game", Json::Object({{"action", "peal_present_discount_gift_info"},
                                     {"code", kOpen},
                                     {"discount_info", Json::Object({{"left_second", SecondsLeft()},
                                                                     {"product_list", GiftList(progress)}})}}));
}

/// A gift is given once, the cheap one only after the free one and for its diamonds, in one change of the player.
void TakeGift(Link& link, const Json& params) {
    const auto reply = [&](GiftCode code, const Json& rewards) {
        link.Send("game", "peal_present_free_discount_rewards", Json::Object({{"code", code}, {"rewards", rewards}}));
    };
    if (!link.seat) return reply(kRefused, Json::Array());
    const Seat& seat = *link.seat;
    Player& player = *link.player;
    Progress progress = Progress::Of(player);
    const auto found = std::ranges::find(kGifts, params.String("product_id"), &Gift::productId);
    const int index = static_cast<int>(found - std::begin(kGifts));
    if (found == std::end(kGifts) || !Offered(seat, progress) || progress.Took(index) ||
        (found->needs >= 0 && !progress.Took(found->needs)) || player.Count(kDiamonds) < found->diamonds)
        return reply(kRefused, Json::Array());
    if (found->diamonds > 0) player.Give({{kDiamonds, -found->diamonds}});
    player.Give(found->goods);
    progress.gifts |= 1 << index;
    progress.Keep(player);
    reply(kGiven, NamedGoods(found->goods));
}

void TellAtTable(Seat& seat) {
    if (!InEventRoom(seat)) return;
    seat.link->Send("game", "peal_present_res_info", Json::Object({{"peal_res_name", "peal"}}));
    SendTask(*seat.link);
}

const OnFishTaken kDrops{&OnCatch};
const OnSeated kTellAtTable{&TellAtTable};
const OnOpenActivities kOpenInLobby{[](Link&, std::vector<std::string>& open) { open.push_back(kLobbyActivity); }};
const Request kRequests[] = {
    {"game/notify_peal_task_info", [](Link& link, const Json&) { SendTask(link); }},
    {"game/peal_present_reward", &Claim},
    {"game/peal_present_free_discount_rewards", &TakeGift},
    {"game/peal_present_notice",
     [](Link& link, const Json&) {
         link.Send("game", "peal_present_notice",
                   Json::Object({{"notice_info", Json::Object({{"countdown_sec", SecondsLeft()}})}}));
         // The week's event never closes early, so the lobby's button may always show.
         link.Send("game", "peal_present_open_check", Json::Object({{"is_open", true}}));
     }},
};
const SeatRequest kOffer{"peal_present_discount_gift_info", &SendOffer};

}  // namespace
}  // namespace reef::standin
