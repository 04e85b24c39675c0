// The treasure hunt: maps of three kinds, bought with diamonds, given at each day's first visit or bought in the black
// market, are dug once or ten times at a time. Every dig is drawn here by its map's weights, paid with the dig and
// scored for the ranking; a find of higher value goes on the announcement that the other players see. The black market
// offers four goods for gold, drawn afresh every few hours, or at once for diamonds, each sold once an offer.

#include <algorithm>
#include <deque>
#include <mutex>
#include <numeric>

#include "engine/base/random.h"
#include "engine/text/date_time.h"
#include "standin/data/kept.h"
#include "standin/hall/activities.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

// Answers the requests of the treasure hunt. A handler that changes the hunt loads a copy of the
// player's Hunt from the notes, checks the event's time and the request, takes the payment,
// changes the copy and writes it back with Keep. A success then sends the short reply and after it
// the full state through SendInfo, which reads the notes again, so Keep has to come before the
// reply. Offers and finds are drawn by weight from the backend's random stream. The announcements
// are the one state that the players share, and a mutex guards them.
constexpr char kActivity[] = "treasure_hunter";
constexpr int kTorpedo = 3725, kLaser = 3106;

struct Find {
    int item;
    int count, weight;
    // Marks the find in the reply and puts it on the announcements; the odds come from the weight
    // alone.
    bool higher;
};
struct MapKind {
    const char* id;
    int price;                ///< diamonds a map
    // Dig takes these from the player's stock whole, before counting what was found, so ten digs
    // could be priced apart from ten single ones.
    int digOne, digTen;       ///< maps that one dig and ten digs use
    int score;                ///< ranking points a dig scores
    std::vector<Find> finds;  ///< what a dig may turn up, by weight
};
// The order is part of the saved data: Hunt::maps counts by position here, Ware::map points to a
// position, and the daily gift is the kind at 0. A new kind belongs at the end.
const MapKind kMaps[] = {
    {"copper",
     10,
     1,
     10,
     10,
     {{kGold, 2000, 300, false},
      {kGold, 5000, 200, false},
      {kTorpedo, 1, 120, false},
      {kDiamonds, 5, 80, false},
      {kLaser, 1, 20, true},
      {kDiamonds, 50, 10, true}}},
    {"silver",
     30,
     1,
     10,
     30,
     {{kGold, 8000, 300, false},
      {kGold, 20000, 150, false},
      {kTorpedo, 2, 120, false},
      {kDiamonds, 15, 80, false},
      {kLaser, 2, 30, true},
      {kDiamonds, 150, 10, true}}},
    {"gold",
     80,
     1,
     10,
     100,
     {{kGold, 30000, 300, false},
      {kGold, 80000, 150, false},
      {kTorpedo, 5, 100, false},
      {kDiamonds, 40, 80, false},
      {kLaser, 5, 30, true},
      {kGold, 1000000, 5, true}}},
};
constexpr int kMapKinds = std::ssize(kMaps);
/// The most maps that an account buys with diamonds in a day, over all kinds.
constexpr int kMostMapsADay = 50;

/// A map reward names its kind so: "treasure_map:copper".
constexpr std::string_view kMapPrefix = "treasure_map:";
/// Each day's first visit: two copper maps and some gold.
constexpr int kLoginMaps = 2, kLoginGold = 5000;

/// The black market's goods: an item, or `map` maps of a kind, for gold.
struct Ware {
    // The id comes back in the buy request and finds the goods within the offer, so no two goods
    // may share one.
    const char* id;
    // A map of 0 or more is an index into kMaps, and item is then unused; -1 means that item
    // counts. The test has to be on map, since 0 is a kind of map.
    int item, map, count;
    // The cost is for the whole lot: torpedo_3 takes 8000 gold for all three.
    int cost, weight;
};
// Saved offers hold positions in this table, so reordering or removing goods changes what a kept
// offer means. It needs at least kOffered entries, because an offer is drawn without repeats.
const Ware kMarket[] = {
    {"torpedo_3", kTorpedo, -1, 3, 8000, 100},    {"laser_1", kLaser, -1, 1, 20000, 60},
    {"diamond_20", kDiamonds, -1, 20, 30000, 50}, {"copper_map_3", 0, 0, 3, 25000, 90},
    {"silver_map_1", 0, 1, 1, 28000, 60},         {"gold_map_1", 0, 2, 1, 70000, 20},
};
constexpr int kOffered = 4;
constexpr int kRefreshSeconds = 4 * 3600;
constexpr int kRefreshDiamonds = 20;

/// The house's players, best first, and the prize of each place; the last prize is every place after them.
struct HouseRow {
    const char* name;
    int vip, score;
};
// Must stay sorted by falling score: SendRanking puts the player before the first row that the
// player beats.
constexpr HouseRow kHouse[] = {{"深海淘金客", 6, 4200},
                               {"沉船探秘者", 4, 2600},
                               {"珊瑚寻踪", 3, 1500},
                               {"贝壳收藏家", 2, 800},
                               {"小小潜水员", 1, 300}};
struct PlacePrize {
    int item, count;
    const char* text;
};
constexpr PlacePrize kPlacePrizes[] = {{kDiamonds, 500, "500钻石"}, {kDiamonds, 300, "300钻石"},
                                       {kDiamonds, 200, "200钻石"}, {kDiamonds, 100, "100钻石"},
                                       {kDiamonds, 50, "50钻石"},   {kGold, 20000, "2万金币"}};

constexpr int kDaysOpen = 14;
// kTwice answers both a second daily gift and goods already sold in the present offer.
enum Code { kDone = 0, kBadRequest = 1, kTooPoor = 2, kNoMaps = 3, kTwice = 4, kDailyLimit = 5, kEnded = -1 };

/// Kept in the player's notes.
struct Hunt {
    std::vector<int> maps = std::vector<int>(kMapKinds);
    int score = 0;
    // Both hold numbers from Today(); the 0 of a new player equals no present day, so the first
    // gift and the first purchase count as a new day's.
    int64_t loginDay = 0, boughtDay = 0;
    int boughtToday = 0;
    std::vector<int> offer;  ///< indexes of the market's goods
    // Runs parallel to offer, one flag a slot; FreshenOffer replaces the two together.
    std::vector<bool> sold;
    int64_t offerAt = 0;  ///< Unix seconds: when the offer was drawn

    // The strings tie saved values to the fields, so a renamed one no longer matches the notes
    // written before.
    static constexpr auto Note() {
        return NoteOf{
            "treasure_hunter",
            std::tuple{Field("maps", &Hunt::maps), Field("score", &Hunt::score), Field("login_day", &Hunt::loginDay),
                       Field("bought_day", &Hunt::boughtDay), Field("bought_today", &Hunt::boughtToday),
                       Field("offer", &Hunt::offer), Field("sold", &Hunt::sold), Field("offer_at", &Hunt::offerAt)}};
    }
    static Hunt Of(const Player& player) {
        Hunt hunt = Note().Read(player);
        // A note saved with another number of kinds is brought to the present length; added kinds
        // start at 0 maps, and the other methods can index without a check.
        hunt.maps.resize(kMapKinds);
        return hunt;
    }
    // Writes the whole Hunt, not just what changed. An older copy kept after a newer one would
    // undo it, so nothing may be kept from a handler's copy once SendInfo has run.
    void Keep(Player& player) const { Note().Write(player, *this); }
};

int64_t Now() { return static_cast<int64_t>(ServerTime()); }
/// A number for the stand-in's local day.
int64_t Today() { return (Now() + SecondsToMidnight()) / kSecondsPerDay; }

constexpr char kStartNote[] = "treasure_hunter_start";

/// The first that a player sees of it opens its two weeks.
int64_t StartOf(Player& player) {
    // Written once and then left alone, so later calls give the same start. Calling this is what
    // starts the player's clock, and it happens through SendInfo.
    if (!player.notes.Has(kStartNote)) player.notes.Set(kStartNote, Json(Now()));
    return player.notes.Get(kStartNote).AsLong();
}
// The first second at which the event is closed; SendInfo reports one less, the last second still
// open.
int64_t EndOf(Player& player) { return EndOfDayAfter(StartOf(player), kDaysOpen); }
// Takes the player as const and so can't start the clock. A player without a start note counts as
// open, or nobody could ever begin.
bool IsOpen(const Player& player) {
    return !player.notes.Has(kStartNote) || Now() < EndOfDayAfter(player.notes.Get(kStartNote).AsLong(), kDaysOpen);
}

const MapKind* MapOf(std::string_view id) {
    // The string_view makes this a comparison of text; two const char* would compare addresses.
    const auto* map = std::ranges::find(kMaps, id, &MapKind::id);
    return map == std::end(kMaps) ? nullptr : map;
}
// Works by the distance from the start of kMaps, so the reference must be to an element of the
// table, never to a copy.
int IndexOf(const MapKind& map) { return static_cast<int>(&map - kMaps); }

/// A higher-value find that the other players hear of.
struct Announcement {
    int64_t finder;
    std::string user, map, item;
};
/// The latest finds, newest first, for every player of the stand-in.
struct Announcements {
    std::mutex lock;
    std::deque<Announcement> latest{{0, "深海淘金客", "gold", WireName(kGold)},
                                    {0, "沉船探秘者", "silver", WireName(kLaser)},
                                    {0, "珊瑚寻踪", "copper", WireName(kDiamonds)}};
};
constexpr size_t kAnnouncementsKept = 20;

Json Reward(std::string name, int64_t count, bool higher) {
    return Json::Object({{"name", std::move(name)}, {"count", count}, {"is_higher_value", higher ? 1 : 0}});
}

/// What the day's first visit collects, as rewards.
Json LoginRewards() {
    // Only describes the gift. CollectLogin hands it out from the same constants, with maps[0]
    // matching kMaps[0] here, and the two must change together.
    return Json::Array(
        {Reward(std::string(kMapPrefix) + kMaps[0].id, kLoginMaps, false), Reward(WireName(kGold), kLoginGold, false)});
}

/// Draws a new offer when the last one has run its time.
void FreshenOffer(Hunt& hunt, RandomStream& random, bool now) {
    // An offer drawn at 10:00:00 stands until 13:59:59 and is replaced by the first call from
    // 14:00:00 on. A new player's empty offer is drawn at once, and `now` skips the wait.
    if (!now && !hunt.offer.empty() && Now() < hunt.offerAt + kRefreshSeconds) return;
    std::vector<int> pool(std::size(kMarket));
    std::iota(pool.begin(), pool.end(), 0);
    hunt.offer.clear();
    for (int pick = 0; pick < kOffered; ++pick) {
        int total = 0;
        // Summed again for each pick, since the goods already chosen have left the pool and their
        // weight with them.
        for (int index : pool) total += kMarket[index].weight;
        int roll = random.Range(0, total);
        // Walks the pool, taking off weights until the roll falls within one. On the first pick
        // the total is 380; a roll of 170 passes 100 and leaves 70, passes 60 and leaves 10, and
        // 10 is below 50, so diamond_20 is chosen.
        auto chosen = pool.begin();
        while (roll >= kMarket[*chosen].weight) roll -= kMarket[*chosen++].weight;
        hunt.offer.push_back(*chosen);
        // Keeps the same goods from filling two slots. It comes after the push because erasing
        // invalidates the iterator.
        pool.erase(chosen);
    }
    hunt.sold.assign(hunt.offer.size(), false);
    hunt.offerAt = Now();
}

std::string GoodsName(const Ware& goods) {
    // gold_map_1 has map 2 and becomes "treasure_map:gold"; goods with map -1 go by their item's
    // wire name.
    return goods.map >= 0 ? std::string(kMapPrefix) + kMaps[goods.map].id : WireName(goods.item);
}

void SendInfo(Link& link) {
    Player& player = *link.player;
    if (!IsOpen(player)) {
        link.Send("game", "treasure_hunter_info", Json::Object({{"code", kEnded}}));
        return;
    }
    Hunt hunt = Hunt::Of(player);
    FreshenOffer(hunt, link.backend.random, false);
    // Kept even though this only reports: a newly drawn offer must be the same one that BuyGoods
    // looks in afterwards.
    hunt.Keep(player);
    Json maps = Json::Array(), prices = Json::Object(), market = Json::Array(), goods = Json::Object();
    for (int i = 0; i < kMapKinds; ++i) {
        const MapKind& map = kMaps[i];
        maps.Push(Json::Object({{"treasure_map_id", map.id},
                                {"treasure_map_count", hunt.maps[static_cast<size_t>(i)]},
                                {"treasure_map_dig_1", map.digOne},
                                {"treasure_map_dig_10", map.digTen},
                                {"treasure_map_dig_base", map.score}}));
        prices.Set(map.id, map.price);
    }
    for (size_t i = 0; i < hunt.offer.size(); ++i) {
        const Ware& offered = kMarket[hunt.offer[i]];
        market.Push(Json::Object({{"black_market_goods_id", offered.id},
                                  {"black_market_goods_state", hunt.sold[i] ? 1 : 0},
                                  {"black_market_goods_cost", offered.cost}}));
        goods.Set(offered.id, Json::Object({{"name", GoodsName(offered)}, {"count", offered.count}}));
    }
    // The clock may tick past the end of the offer between the check above and this line; the
    // floor keeps the countdown from going negative.
    const int64_t refreshIn = std::max<int64_t>(0, hunt.offerAt + kRefreshSeconds - Now());
    // The saved count is reset only by a purchase, so one from an earlier day is shown as 0.
    const int boughtToday = hunt.boughtDay == Today() ? hunt.boughtToday : 0;
    link.Send("game", "treasure_hunter_info",
              Json::Object({{"code", kDone},
                            {"activity_info", Json::Object({{"start_time", StartOf(player)},
                                                            {"end_time", EndOf(player) - 1},
                                                            {"score", hunt.score},
                                                            {"treasure_map_check_in", hunt.loginDay == Today() ? 1 : 0},
                                                            {"treasure_map_list", maps},
                                                            {"treasure_map_prices", prices},
                                                            {"maps_bought_today", boughtToday},
                                                            {"most_maps_a_day", kMostMapsADay},
                                                            {"login_rewards", LoginRewards()},
                                                            {"black_market_refresh_interval", refreshIn},
                                                            {"black_market_refresh_cost", kRefreshDiamonds},
                                                            {"black_market_list", market},
                                                            {"black_market_goods", goods}})}}));
}

void BuyMap(Link& link, const Json& params) {
    Player& player = *link.player;
    Hunt hunt = Hunt::Of(player);
    const MapKind* map = MapOf(params.String("treasure_map_id"));
    const int count = params.Int("count");
    const auto reply = [&](int code) {
        link.Send("game", "treasure_hunter_buy_map", Json::Object({{"code", code}}));
        if (code == kDone) SendInfo(link);
    };
    if (!IsOpen(player)) return reply(kEnded);
    // The upper bound on count also keeps the sum below small, so it can't overflow.
    if (map == nullptr || count < 1 || count > kMostMapsADay) return reply(kBadRequest);
    if (hunt.boughtDay != Today()) hunt.boughtDay = Today(), hunt.boughtToday = 0;
    // With 48 bought today, 2 more pass and 3 are refused; a purchase is never cut down to what is
    // left.
    if (hunt.boughtToday + count > kMostMapsADay) return reply(kDailyLimit);
    // The last check, because it takes the diamonds: no refusal may follow it. The product is
    // widened to 64 bits before multiplying.
    if (!player.Pay({{kDiamonds, int64_t{count} * map->price}})) return reply(kTooPoor);
    hunt.maps[static_cast<size_t>(IndexOf(*map))] += count;
    hunt.boughtToday += count;
    hunt.Keep(player);
    reply(kDone);
}

// The reference points into the static kMaps, so it outlives the call.
const Find& DrawFind(const MapKind& map, RandomStream& random) {
    const int total =
        std::accumulate(map.finds.begin(), map.finds.end(), 0, [](int sum, const Find& f) { return sum + f.weight; });
    // For copper the weights add up to 730. A roll of 510 passes 300 and leaves 210, passes 200
    // and leaves 10, and 10 is below 120, so the find is the torpedo. The walk stays inside the
    // list because the roll is below the total.
    int roll = random.Range(0, total);
    auto find = map.finds.begin();
    while (roll >= find->weight) roll -= (find++)->weight;
    return *find;
}

void Dig(Link& link, const Json& params) {
    Player& player = *link.player;
    Hunt hunt = Hunt::Of(player);
    const MapKind* map = MapOf(params.String("treasure_map_id"));
    const int times = params.Int("times");
    const auto reply = [&](int code, Json rewards) {
        link.Send("game", "treasure_hunter_dig", Json::Object({{"code", code}, {"dig_rewards", std::move(rewards)}}));
        if (code == kDone) SendInfo(link);
    };
    if (!IsOpen(player)) return reply(kEnded, Json::Array());
    if (map == nullptr || (times != 1 && times != 10)) return reply(kBadRequest, Json::Array());
    // A reference into the local hunt, so the subtraction after the digs is saved by Keep.
    int& held = hunt.maps[static_cast<size_t>(IndexOf(*map))];
    const int used = times == 1 ? map->digOne : map->digTen;
    if (held < used) return reply(kNoMaps, Json::Array());
    Json rewards = Json::Array();
    Goods won;
    std::vector<Announcement> heard;
    for (int dig = 0; dig < times; ++dig) {
        const Find& find = DrawFind(*map, link.backend.random);
        // Sums by item for the payment, while rewards lists each dig by itself: finds of 2000 and
        // 5000 gold show as two rewards and are paid as 7000.
        won[find.item] += find.count;
        rewards.Push(Reward(WireName(find.item), find.count, find.higher));
        // Collected aside first, so that the shared lock isn't held while drawing.
        if (find.higher) heard.push_back({player.id, player.name, map->id, WireName(find.item)});
    }
    held -= used;
    hunt.score += times * map->score;
    hunt.Keep(player);
    player.Give(won);
    auto& told = link.backend.State<Announcements>();
    {
        // The inner block releases the lock before the replies are sent.
        const std::scoped_lock hold(told.lock);
        for (Announcement& one : heard) told.latest.push_front(std::move(one));
        // Drops the oldest from the back: 18 held and 4 new make 22, cut to 20. Without the check,
        // resize would fill a shorter list up with blank entries.
        if (told.latest.size() > kAnnouncementsKept) told.latest.resize(kAnnouncementsKept);
    }
    reply(kDone, rewards);
}

void CollectLogin(Link& link, const Json&) {
    Player& player = *link.player;
    Hunt hunt = Hunt::Of(player);
    const auto reply = [&](int code) {
        link.Send("game", "treasure_hunter_login_reward",
                  Json::Object({{"code", code}, {"login_rewards", code == kDone ? LoginRewards() : Json::Array()}}));
        if (code == kDone) SendInfo(link);
    };
    if (!IsOpen(player)) return reply(kEnded);
    if (hunt.loginDay == Today()) return reply(kTwice);
    // The day is marked and kept together with the maps, so a repeated request the same day meets
    // kTwice.
    hunt.loginDay = Today();
    hunt.maps[0] += kLoginMaps;
    hunt.Keep(player);
    player.Give({{kGold, kLoginGold}});
    reply(kDone);
}

void SendAnnouncements(Link& link, const Json&) {
    Json list = Json::Array();
    auto& told = link.backend.State<Announcements>();
    // Held to the end of the function, through the sending too. The mutex isn't recursive, so
    // nothing called from here may take it again.
    const std::scoped_lock hold(told.lock);
    for (const Announcement& one : told.latest)
        if (one.finder != link.player->id)
            list.Push(Json::Object({{"user_name", one.user}, {"treasure_map_type", one.map}, {"item_name", one.item}}));
    link.Send("game", "treasure_hunter_led", Json::Object({{"code", kDone}, {"led_msg_list", list}}));
}

Json RankRow(int rank, const std::string& name, const std::string& head, int vip, int score) {
    // Ranks count from 1, and a 0 would index outside the table. Rank 2 takes the entry at 1; rank
    // 6 and any after it take the last, at 5.
    const PlacePrize& prize = kPlacePrizes[std::min<size_t>(static_cast<size_t>(rank), std::size(kPlacePrizes)) - 1];
    return Json::Object(
        {{"rank", rank},
         {"user_name", name},
         {"head_url", head},
         {"vip_level", vip},
         {"rank_score", score},
         {"rank_reward",
          Json::Object({{"name", WireName(prize.item)}, {"count", prize.count}, {"textName", prize.text}})}});
}

void SendRanking(Link& link, const Json&) {
    const Player& player = *link.player;
    const int score = Hunt::Of(player).score;
    Json rows = Json::Array();
    // While own is 0 the player has no place yet.
    int rank = 1, own = 0;
    for (const HouseRow& row : kHouse) {
        // A tie leaves the player below the house: a score of 1500 isn't above the third row's
        // 1500 but beats 800, so the player is fourth and the rows of 800 and 300 move to fifth
        // and sixth.
        if (own == 0 && score > row.score) {
            own = rank;
            rows.Push(RankRow(rank++, player.name, player.HeadPicture(), player.vip, score));
        }
        rows.Push(RankRow(rank++, row.name, "", row.vip, row.score));
    }
    // A player who beats nobody comes sixth, after the five rows, and appears in my_rank_info but
    // not in the list.
    if (own == 0) own = rank;
    link.Send("game", "treasure_hunter_rank",
              Json::Object({{"tabs", Json::Object({{"rank_info", rows},
                                                   {"my_rank_info", RankRow(own, player.name, player.HeadPicture(),
                                                                            player.vip, score)}})}}));
}

void BuyGoods(Link& link, const Json& params) {
    Player& player = *link.player;
    Hunt hunt = Hunt::Of(player);
    const std::string id = params.String("black_market_goods_id");
    const auto reply = [&](int code, Json rewards) {
        link.Send("game", "treasure_hunter_market_buy",
                  Json::Object({{"code", code}, {"black_market_goods_id", id}, {"rewards", std::move(rewards)}}));
        if (code == kDone) SendInfo(link);
    };
    if (!IsOpen(player)) return reply(kEnded, Json::Array());
    // Comes before the search, so goods of an offer that has run out can't be bought unless they
    // were drawn again.
    FreshenOffer(hunt, link.backend.random, false);
    size_t slot = 0;
    while (slot < hunt.offer.size() && kMarket[hunt.offer[slot]].id != id) ++slot;
    if (slot == hunt.offer.size()) return reply(kBadRequest, Json::Array());
    if (hunt.sold[slot]) return reply(kTwice, Json::Array());
    const Ware& goods = kMarket[hunt.offer[slot]];
    if (!player.Pay({{kGold, goods.cost}})) return reply(kTooPoor, Json::Array());
    hunt.sold[slot] = true;
    // Maps live in the Hunt and must be added before Keep; items go to the wallet instead and are
    // given after it.
    if (goods.map >= 0) hunt.maps[static_cast<size_t>(goods.map)] += goods.count;
    hunt.Keep(player);
    if (goods.map < 0) player.Give({{goods.item, goods.count}});
    reply(kDone, Json::Array({Reward(GoodsName(goods), goods.count, false)}));
}

void RefreshMarket(Link& link, const Json&) {
    Player& player = *link.player;
    Hunt hunt = Hunt::Of(player);
    const auto reply = [&](int code) {
        link.Send("game", "treasure_hunter_refresh_market", Json::Object({{"code", code}}));
        if (code == kDone) SendInfo(link);
    };
    if (!IsOpen(player)) return reply(kEnded);
    if (!player.Pay({{kDiamonds, kRefreshDiamonds}})) return reply(kTooPoor);
    // Starts a full new interval and clears all sold flags. The pool is whole again, so goods of
    // the last offer may return.
    FreshenOffer(hunt, link.backend.random, true);
    hunt.Keep(player);
    reply(kDone);
}

// SendInfo takes no parameters from the request, since the other handlers call it too, hence the
// lambda around it.
const Request kRequests[] = {
    {"game/treasure_hunter_info", [](Link& link, const Json&) { SendInfo(link); }},
    {"game/treasure_hunter_buy_map", &BuyMap},
    {"game/treasure_hunter_dig", &Dig},
    {"game/treasure_hunter_login_reward", &CollectLogin},
    {"game/treasure_hunter_led", &SendAnnouncements},
    {"game/treasure_hunter_rank", &SendRanking},
    {"game/treasure_hunter_market_buy", &BuyGoods},
    {"game/treasure_hunter_refresh_market", &RefreshMarket},
};
const ListedActivity kListed{kActivity, "寻宝猎人", &IsOpen};

}  // namespace
}  // namespace reef::standin
