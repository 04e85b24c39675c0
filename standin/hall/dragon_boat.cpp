// The dragon-boat event: dumpling boxes, bought with conches, each opened into a dumpling drawn here by the kinds'
// weights and paid with the draw; a VIP box that a VIP takes once; a super box bought with conches, a few times, which
// now and then holds the super reward; and the list of the players who won it. The odds, prizes and prices are this
// file's data, and whatever the player holds of the event is kept in their notes.

#include <algorithm>
#include <functional>
#include <numeric>

#include <fmt/format.h>

#include "engine/base/settings.h"
#include "engine/text/date_time.h"
#include "standin/data/kept.h"
#include "standin/hall/activities.h"
#include "standin/hall/profile.h"
#include "standin/hall/ranking.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

constexpr char kActivity[] = "duanwu";
constexpr int kActId = 5005;
constexpr int kLock = 3101, kFreeze = 3102, kLaser = 3106;

/// The kinds of dumpling that a box holds, with their weights and what each pays.
struct Kind {
    const char* type;
    int weight;
    Goods goods;
};
const Kind kKinds[] = {
    {"red_bean", 40, {{kGold, 3000}}},
    {"jujube", 28, {{kGold, 6000}}},
    {"pork", 18, {{kGold, 2000}, {kDiamonds, 5}}},
    {"yolk", 10, {{kLock, 2}, {kFreeze, 2}}},
    {"golden", 4, {{kGold, 30000}, {kDiamonds, 50}}},
};

constexpr int kBoxPrice = 10;  // conches a dumpling box
constexpr int kMostBoxesBought = 99;
constexpr int kMostBoxesHeld = 999;

/// The VIP box, once an event, by the least VIP level that earns each content; below the first there is none.
struct VipBox {
    int vip;
    Goods goods;
};
const VipBox kVipBoxes[] = {
    {1, {{kGold, 20000}, {kLock, 3}}},
    {3, {{kGold, 50000}, {kDiamonds, 20}, {kLock, 5}}},
    {5, {{kGold, 100000}, {kDiamonds, 80}, {kLaser, 1}}},
};

constexpr int kSuperBoxPrice = 100;  // conches
constexpr int kMostSuperBoxes = 5;   // an account's, over the event
/// Of a hundred super boxes, how many hold the super reward.
constexpr int kSuperChance = 5;
const Goods kSuperBox{{kGold, 80000}, {kLaser, 1}};
const Goods kSuperReward{{kGold, 500000}, {kDiamonds, 888}};

const Setting kSuperDraws{"standin.duanwu_super", "",
                          "The rolls of the dragon-boat event's super boxes in turn, 1 to 100, such as 1,50: those "
                          "up to 5 hold the super reward; chance once they have run out"};

/// The house's winners of the super reward, each that many days after the event's start.
struct HouseWinner {
    const char* name;
    int vip, level, day;
};
constexpr HouseWinner kHouseWinners[] = {{"龙舟健将", 6, 48, 0}, {"粽香飘飘", 3, 31, 1}, {"划桨小能手", 8, 62, 1}};

constexpr int kDaysOpen = 10;
constexpr int kDaysBehind = 1;

enum Code { kDone = 0, kNothingLeft = 1, kPoor = 2, kTaken = 3, kVipTooLow = 4, kBadCount = 5, kEnded = -1 };

/// Kept in the player's notes.
struct Event {
    int64_t start = 0;  ///< Unix seconds; 0 until the player first looks
    int boxes = 0, superBoxes = 0;
    bool vipBoxTaken = false;
    std::vector<int64_t> superWins;  ///< when each super reward was won, Unix seconds

    static constexpr auto Note() {
        return NoteOf{"duanwu",
                      std::tuple{Field("start", &Event::start), Field("boxes", &Event::boxes),
                                 Field("super_boxes", &Event::superBoxes), Field("vip_box", &Event::vipBoxTaken),
                                 Field("super_wins", &Event::superWins)}};
    }
    static Event Of(const Player& player) { return Note().Read(player); }
    void Keep(Player& player) const { Note().Write(player, *this); }

    /// Unix seconds: the close of its last day.
    int64_t End() const { return EndOfDayAfter(start, kDaysOpen); }
    /// Until the player first looks, it is open for them.
    bool Running() const { return start == 0 || ServerTime() < static_cast<double>(End()); }
};

/// The first look opens the player's event, of which a day lies behind.
Event Opened(Player& player) {
    Event event = Event::Of(player);
    if (event.start == 0) {
        event.start = static_cast<int64_t>(ServerTime()) - kDaysBehind * kSecondsPerDay;
        event.Keep(player);
    }
    return event;
}

const VipBox* VipBoxOf(int vip) {
    const VipBox* found = nullptr;
    for (const VipBox& box : kVipBoxes)
        if (vip >= box.vip) found = &box;
    return found;
}

void SendInfo(Link& link, const Json&) {
    Player& player = *link.player;
    const Event event = Opened(player);
    Json kinds = Json::Array();
    for (const Kind& kind : kKinds) kinds.Push(Json::Object({{"type", kind.type}, {"reward", NamedGoods(kind.goods)}}));
    // Below the least level, the box that the least level would take.
    const VipBox* vipBox = VipBoxOf(player.vip) ? VipBoxOf(player.vip) : &kVipBoxes[0];
    link.Send("game", "duanwu_active_info",
              Json::Object({{"info", Json::Object({{"info", Json::Object({
                                                                {"vipLevel", player.vip},
                                                                {"hasGotVipBox", event.vipBoxTaken},
                                                                {"boxCount", event.boxes},
                                                                {"startTime", event.start},
                                                                {"endTime", event.End() - 1},
                                                                {"boxPrice", kBoxPrice},
                                                                {"kinds", kinds},
                                                                {"vipBox", NamedGoods(vipBox->goods)},
                                                                {"vipBoxLevel", kVipBoxes[0].vip},
                                                                {"superBoxCount", event.superBoxes},
                                                                {"superBoxMost", kMostSuperBoxes},
                                                                {"superBoxPrice", kSuperBoxPrice},
                                                                {"superBox", NamedGoods(kSuperBox)},
                                                                {"superReward", NamedGoods(kSuperReward)},
                                                            })}})}}));
}

void BuyBoxes(Link& link, const Json& params) {
    Player& player = *link.player;
    Event event = Event::Of(player);
    const int count = params.Int("count");
    const auto reply = [&](int code) {
        link.Send("game", "duanwu_buy_zongzi", Json::Object({{"code", code}, {"boxCount", event.boxes}}));
    };
    if (!event.Running()) return reply(kEnded);
    if (count < 1 || count > kMostBoxesBought || event.boxes + count > kMostBoxesHeld) return reply(kBadCount);
    if (!player.Pay({{kConches, int64_t{count} * kBoxPrice}})) return reply(kPoor);
    event.boxes += count;
    event.Keep(player);
    reply(kDone);
}

const Kind& DrawKind(RandomStream& random) {
    static const int total = std::accumulate(std::begin(kKinds), std::end(kKinds), 0,
                                             [](int sum, const Kind& kind) { return sum + kind.weight; });
    int roll = random.Range(0, total);
    const Kind* kind = std::begin(kKinds);
    while (roll >= kind->weight) roll -= (kind++)->weight;
    return *kind;
}

/// Opens one dumpling box. The reply carries "reward" whatever its code, as the client requires.
void Draw(Link& link, const Json&) {
    Player& player = *link.player;
    Event event = Event::Of(player);
    const auto reply = [&](int code, std::string_view type, const Goods& goods) {
        link.Send(
            "game", "duanwu_lottery",
            Json::Object(
                {{"code", code}, {"zongziType", type}, {"reward", NamedGoods(goods)}, {"boxCount", event.boxes}}));
    };
    if (!event.Running()) return reply(kEnded, "", {});
    if (event.boxes < 1) return reply(kNothingLeft, "", {});
    const Kind& kind = DrawKind(link.backend.random);
    --event.boxes;
    event.Keep(player);
    player.Give(kind.goods);
    reply(kDone, kind.type, kind.goods);
}

/// The event reward's names are all of items, gold and diamonds too ("item:10101"): its reader knows no other.
Json ItemNamedGoods(const Goods& goods) {
    Json list = Json::Array();
    for (const auto& [item, count] : goods)
        list.Push(Json::Object({{"name", fmt::format("item:{}", item + kWireItemOffset)}, {"count", count}}));
    return list;
}

void TakeVipBox(Link& link, const Json&) {
    Player& player = *link.player;
    Event event = Event::Of(player);
    const auto reply = [&](int code, const Goods& goods) {
        link.Send("game", "duanwu_active_reward",
                  Json::Object({{"code", code}, {"actId", kActId}, {"reward", ItemNamedGoods(goods)}}));
    };
    if (!event.Running()) return reply(kEnded, {});
    if (event.vipBoxTaken) return reply(kTaken, {});
    const VipBox* box = VipBoxOf(player.vip);
    if (!box) return reply(kVipTooLow, {});
    event.vipBoxTaken = true;
    event.Keep(player);
    player.Give(box->goods);
    reply(kDone, box->goods);
}

void BuySuperBox(Link& link, const Json&) {
    Player& player = *link.player;
    Event event = Event::Of(player);
    const auto reply = [&](int code, const Goods* goods) {
        Json res = Json::Object({{"superBoxCount", event.superBoxes}});
        if (goods) res.Set("rewards", NamedGoods(*goods));
        link.Send("game", "duanwu_buy_super_box", Json::Object({{"code", code}, {"res", res}}));
    };
    if (!event.Running()) return reply(kEnded, nullptr);
    if (event.superBoxes >= kMostSuperBoxes) return reply(kNothingLeft, nullptr);
    if (!player.Pay({{kConches, kSuperBoxPrice}})) return reply(kPoor, nullptr);
    const bool super = NextRoll(link.backend, kSuperDraws, 100) <= kSuperChance;
    const Goods& goods = super ? kSuperReward : kSuperBox;
    ++event.superBoxes;
    if (super) event.superWins.push_back(static_cast<int64_t>(ServerTime()));
    event.Keep(player);
    player.Give(goods);
    reply(kDone, &goods);
}

Json Winner(int64_t when, std::string_view name, std::string_view head, int vip, int level) {
    return Json::Object({{"rewardDate", DateTime::Local(when * kMsPerSecond).Format("yyyy-MM-dd")},
                         {"userIcon", head},
                         {"userName", name},
                         {"vip_level", vip},
                         {"uLevel", level}});
}

/// Every real player's wins, the newest first, then the house's.
void SendWinners(Link& link, const Json&) {
    const Event event = Opened(*link.player);
    std::vector<std::pair<int64_t, const Player*>> wins;
    const auto players = RealPlayers(link);
    for (const auto& player : players)
        for (const int64_t won : Event::Of(*player).superWins) wins.emplace_back(won, player.get());
    std::ranges::stable_sort(wins, std::greater{}, &std::pair<int64_t, const Player*>::first);
    Json list = Json::Array();
    for (const auto& [won, player] : wins)
        list.Push(Winner(won, player->name, player->HeadPicture(), player->vip, player->level));
    for (auto house = std::rbegin(kHouseWinners); house != std::rend(kHouseWinners); ++house)
        list.Push(
            Winner(event.start + int64_t{house->day} * kSecondsPerDay, house->name, "", house->vip, house->level));
    link.Send("game", "duanwu_super_reward_list", Json::Object({{"rewardList", list}}));
}

void ListEvent(Link& link, Json& info) {
    if (Event::Of(*link.player).Running())
        info.Push(Json::Object({{"Id", kActivity}, {"name", "端午龙舟"}, {"isOpen", 1}}));
}

const Request kRequests[] = {
    {"game/duanwu_active_info", &SendInfo},
    {"game/duanwu_buy_zongzi", &BuyBoxes},
    {"game/duanwu_lottery", &Draw},
    {"game/duanwu_active_reward", &TakeVipBox},
    {"game/duanwu_buy_super_box", &BuySuperBox},
    {"game/duanwu_super_reward_list", &SendWinners},
};
const OnActivityList kEntry{&ListEvent};

}  // namespace
}  // namespace reef::standin
