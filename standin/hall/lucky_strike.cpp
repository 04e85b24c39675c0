// The lucky strike: a ring of sixteen prizes that a light runs round. A draw costs eggs, bought with conches, or is the
// free one that comes back after a wait; each stop is drawn here by the cells' weights and paid with the draw. Every
// stop scores points, and the points open the boxes of the ladder, each claimed once, and rank the player among the
// house's.

#include <algorithm>
#include <numeric>

#include "engine/base/random.h"
#include "engine/text/date_time.h"
#include "standin/data/kept.h"
#include "standin/hall/activities.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

constexpr char kActivity[] = "second_anniversary_lottery";
constexpr int kTorpedo = 3725, kDragonKingCannon = 3513, kLaser = 3106;

struct CellPrize {
    Goods goods;
    int weight = 0;
};
/// In ring order. Cells 5 and 11 are the gold ones that the board lights brighter.
const CellPrize kCells[] = {
    {{{kGold, 2000}}, 160}, {{{kDiamonds, 5}}, 90}, {{{kGold, 5000}}, 110}, {{{kTorpedo, 1}}, 90},
    {{{kGold, 3000}}, 140}, {{{kDiamonds, 80}}, 6}, {{{kGold, 8000}}, 70},  {{{kDiamonds, 10}}, 60},
    {{{kGold, 2500}}, 150}, {{{kTorpedo, 2}}, 50},  {{{kGold, 6000}}, 90},  {{{kGold, 100000}}, 4},
    {{{kDiamonds, 8}}, 70}, {{{kGold, 4000}}, 120}, {{{kLaser, 1}}, 20},    {{{kGold, 12000}}, 40},
};
constexpr int kCellCount = std::ssize(kCells);

/// The draw types that the client names: the free one, one stop and five stops.
struct DrawType {
    int type, stops, eggs;
};
constexpr DrawType kDrawTypes[] = {{0, 1, 0}, {1, 1, 1}, {2, 5, 5}};
constexpr int kFreeWaitSeconds = 4 * 3600;
constexpr int kEggPrice = 20;  // conches
constexpr int kMostEggsBought = 999;
constexpr int kPointsPerStop = 10;

/// The ladder of boxes that points open. A box without goods holds one of the random artifacts.
struct Box {
    int points;
    Goods goods;
};
const Box kBoxes[] = {{50, {{kTorpedo, 3}}}, {150, {{kDiamonds, 30}}}, {300, {}}, {600, {{kDragonKingCannon, 1}}}};
const Goods kRandomArtifacts[] = {{{kLaser, 2}}, {{kDiamonds, 60}}, {{kGold, 80000}}};

/// The house's players, best first, and the prize of each place.
struct HouseRow {
    const char* name;
    int score;
};
constexpr HouseRow kHouse[] = {
    {"海底寻宝人", 1480}, {"珊瑚骑士", 1130}, {"深蓝鲸歌", 860}, {"浪花一朵朵", 540}, {"小丑鱼阿福", 310}};
const Goods kPlacePrizes[] = {{{kDiamonds, 500}}, {{kDiamonds, 300}}, {{kDiamonds, 200}},
                              {{kDiamonds, 100}}, {{kDiamonds, 50}},  {{kGold, 50000}}};

constexpr int kDaysOpen = 14;
/// The code of a refusal once it is over, which the page tells as the end of the event.
constexpr int kEnded = -1;

/// Kept in the player's notes.
struct Strike {
    int eggs = 0, score = 0;
    int64_t freeAt = 0;  ///< Unix seconds; the free draw is open from then
    std::vector<bool> claimed = std::vector<bool>(std::size(kBoxes));

    static constexpr auto Note() {
        return NoteOf{"lucky_strike",
                      std::tuple{Field("eggs", &Strike::eggs), Field("score", &Strike::score),
                                 Field("free_at", &Strike::freeAt), Field("claimed", &Strike::claimed)}};
    }
    static Strike Of(const Player& player) {
        Strike strike = Note().Read(player);
        strike.claimed.resize(std::size(kBoxes));
        return strike;
    }
    void Keep(Player& player) const { Note().Write(player, *this); }
};

int64_t Now() { return static_cast<int64_t>(ServerTime()); }

constexpr char kStartNote[] = "lucky_strike_start";

/// The first that a player sees of it opens its two weeks, of which the window shows the last eleven days.
int64_t StartOf(Player& player) {
    if (!player.notes.Has(kStartNote)) player.notes.Set(kStartNote, Json(Now() - 3 * kSecondsPerDay));
    return player.notes.Get(kStartNote).AsLong();
}

/// Unix seconds: the close of the last day that the window names.
int64_t EndOf(Player& player) { return EndOfDayAfter(StartOf(player), kDaysOpen); }

/// Until the player first looks, it is open for them.
bool IsOpen(const Player& player) {
    return !player.notes.Has(kStartNote) || Now() < EndOfDayAfter(player.notes.Get(kStartNote).AsLong(), kDaysOpen);
}

Json Prize(const Goods& goods) {
    const Json named = NamedGoods(goods);
    return named.Elements().empty() ? Json::Object() : named.At(size_t{0});
}

void SendInfo(Link& link) {
    Player& player = *link.player;
    const Strike strike = Strike::Of(player);
    const int64_t start = StartOf(player);
    Json ladder = Json::Array(), states = Json::Array(), board = Json::Array();
    for (size_t i = 0; i < std::size(kBoxes); ++i) {
        ladder.Push(Json::Object({{"points", kBoxes[i].points}, {"item", NamedGoods(kBoxes[i].goods)}}));
        states.Push(strike.claimed[i] ? 2 : strike.score >= kBoxes[i].points ? 1 : 0);
    }
    for (const CellPrize& cell : kCells) board.Push(Prize(cell.goods));
    const int64_t wait = std::max<int64_t>(0, strike.freeAt - Now());
    link.Send(
        "game", "second_anniversary_lottery_info",
        Json::Object({{"activity_info",
                       Json::Object({{"start_time", start},
                                     {"end_time", EndOf(player) - 1},
                                     {"lottery_count_info", Json::Object({{"free_lottery_states", wait > 0 ? 1 : 0},
                                                                          {"refresh_interval", wait},
                                                                          {"egg_count", strike.eggs},
                                                                          {"score", strike.score},
                                                                          {"egg_price", kEggPrice}})},
                                     {"lottery_rewards_info", ladder},
                                     {"box_states", states},
                                     {"board", board}})}}));
}

Json RankRow(int rank, const std::string& name, const std::string& head, int vip, int score) {
    const size_t place = static_cast<size_t>(std::min<int>(rank, std::ssize(kPlacePrizes))) - 1;
    return Json::Object({{"rank", rank},
                         {"user_name", name},
                         {"head_url", head},
                         {"vip_level", vip},
                         {"rank_score", score},
                         {"rank_reward", Prize(kPlacePrizes[place])}});
}

void SendRanking(Link& link, const Json&) {
    const Player& player = *link.player;
    const int score = Strike::Of(player).score;
    Json rows = Json::Array();
    int rank = 1, own = 0;
    for (const HouseRow& row : kHouse) {
        if (own == 0 && score > row.score) {
            own = rank;
            rows.Push(RankRow(rank++, player.name, player.HeadPicture(), player.vip, score));
        }
        rows.Push(RankRow(rank++, row.name, "", 0, row.score));
    }
    if (own == 0) own = rank;
    link.Send("game", "second_anniversary_lottery_ranking",
              Json::Object({{"rankInfo", Json::Object({{"rank_info", rows},
                                                       {"my_rank_info", RankRow(own, player.name, player.HeadPicture(),
                                                                                player.vip, score)}})}}));
}

int DrawCell(RandomStream& random) {
    static const int total = std::accumulate(std::begin(kCells), std::end(kCells), 0,
                                             [](int sum, const CellPrize& cell) { return sum + cell.weight; });
    int roll = random.Range(0, total), cell = 0;
    while (roll >= kCells[cell].weight) roll -= kCells[cell++].weight;
    return cell;
}

void Draw(Link& link, const Json& params) {
    Player& player = *link.player;
    Strike strike = Strike::Of(player);
    const int type = params.Int("lottery_type", -1);
    const auto reply = [&](int code, const Json& order, const Json& rewards) {
        link.Send("game", "second_anniversary_lottery_reward",
                  Json::Object({{"res_code", code},
                                {"lottery_type", type},
                                {"res_order", order},
                                {"res_reward", rewards},
                                {"egg_count", strike.eggs},
                                {"score", strike.score}}));
    };
    const auto* draw = std::ranges::find(kDrawTypes, type, &DrawType::type);
    const bool free = draw != std::end(kDrawTypes) && draw->eggs == 0;
    if (!IsOpen(player)) return reply(kEnded, Json::Array(), Json::Array());
    if (draw == std::end(kDrawTypes) || (free && strike.freeAt > Now()) || strike.eggs < draw->eggs)
        return reply(1, Json::Array(), Json::Array());
    Json order = Json::Array();
    Goods won;
    for (int stop = 0; stop < draw->stops; ++stop) {
        const int cell = DrawCell(link.backend.random);
        order.Push(cell);
        for (const auto& [item, count] : kCells[cell].goods) won[item] += count;
    }
    strike.eggs -= draw->eggs;
    strike.score += draw->stops * kPointsPerStop;
    if (free) strike.freeAt = Now() + kFreeWaitSeconds;
    strike.Keep(player);
    player.Give(won);
    reply(0, order, NamedGoods(won));
}

const Goods& Contents(const Box& box, RandomStream& random) {
    return box.goods.empty() ? kRandomArtifacts[random.Range(0, std::ssize(kRandomArtifacts))] : box.goods;
}

void ClaimBox(Link& link, const Json& params) {
    Player& player = *link.player;
    Strike strike = Strike::Of(player);
    const int index = params.Int("index", -1);
    const auto reply = [&](int code, const Goods& goods) {
        link.Send("game", "second_anniversary_lottery_lock_box_reward",
                  Json::Object({{"code", code}, {"index", index}, {"rewards", NamedGoods(goods)}}));
    };
    if (!IsOpen(player)) return reply(kEnded, {});
    if (index < 0 || index >= std::ssize(kBoxes)) return reply(1, {});
    const Box& box = kBoxes[index];
    if (strike.claimed[static_cast<size_t>(index)] || strike.score < box.points) return reply(1, {});
    const Goods goods = Contents(box, link.backend.random);
    strike.claimed[static_cast<size_t>(index)] = true;
    strike.Keep(player);
    player.Give(goods);
    reply(0, goods);
}

void BuyEggs(Link& link, const Json& params) {
    Player& player = *link.player;
    Strike strike = Strike::Of(player);
    const int count = params.Int("buyCount");
    const auto reply = [&](int code) {
        link.Send("game", "second_anniversary_buy_egg",
                  Json::Object({{"code", code},
                                {"res", Json::Object({{"eggCount", strike.eggs}, {"rewards", Json::Array()}})}}));
    };
    if (!IsOpen(player)) return reply(kEnded);
    if (count < 1 || count > kMostEggsBought) return reply(1);
    if (!player.Pay({{kConches, int64_t{count} * kEggPrice}})) return reply(2);
    strike.eggs += count;
    strike.Keep(player);
    reply(0);
}

void SendReturn(Link& link, std::string_view action, const Goods& goods, std::string_view desc) {
    if (goods.empty()) return;
    link.Send("artifact", action,
              Json::Object({{"res", Json::Object({{"desc", desc}, {"rewards", NamedGoods(goods)}})}}));
}

/// Once it is over, what the player paid for and never used comes back at their next login: the crystals left, at the
/// conches that they cost, and the boxes whose points were scored but never opened. The note is cleared in the same
/// save as the goods are given, so a return is made once and is not lost.
void ReturnUnused(Link& link) {
    Player& player = *link.player;
    if (IsOpen(player)) return;
    Strike strike = Strike::Of(player);
    Goods conches, boxes;
    if (strike.eggs > 0) conches[kConches] = int64_t{strike.eggs} * kEggPrice;
    for (size_t i = 0; i < std::size(kBoxes); ++i) {
        if (strike.claimed[i] || strike.score < kBoxes[i].points) continue;
        for (const auto& [item, count] : Contents(kBoxes[i], link.backend.random)) boxes[item] += count;
        strike.claimed[i] = true;
    }
    if (conches.empty() && boxes.empty()) return;
    strike.eggs = 0;
    strike.Keep(player);
    player.Give(conches);
    player.Give(boxes);
    SendReturn(link, "conch_return", conches, "鸿运当头已结束，未使用的源晶石已返还点券");
    SendReturn(link, "lottery_return", boxes, "鸿运当头已结束，未领取的积分宝箱已返还");
}

const Request kRequests[] = {
    {"game/second_anniversary_lottery_info", [](Link& link, const Json&) { SendInfo(link); }},
    {"game/second_anniversary_lottery_ranking", &SendRanking},
    {"game/second_anniversary_lottery_reward", &Draw},
    {"game/second_anniversary_lottery_lock_box_reward", &ClaimBox},
    {"game/second_anniversary_buy_egg", &BuyEggs},
};
const ListedActivity kListed{kActivity, "鸿运当头", &IsOpen};
const OnLogin kReturnUnused{&ReturnUnused};

}  // namespace
}  // namespace reef::standin
