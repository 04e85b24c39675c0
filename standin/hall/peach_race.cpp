// The peach race: the player cheers one of four racers with a peach, and the race's order is drawn here. The cheered
// racer's place decides the prize; the client only runs the race to the order it is sent.

#include <algorithm>
#include <array>
#include <numeric>

#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

constexpr int kPeach = 3741;
constexpr int kRacers = 4;
/// The prize of the cheered racer's place, first to last.
const Goods kPlacePrizes[kRacers] = {
    {{kGold, 12000}, {kDiamonds, 10}}, {{kGold, 4000}}, {{kGold, 1500}}, {{kGold, 500}}};

enum Code { kDone = 0, kNoPeach = 1, kNoSuchRacer = 2 };

void SendInfo(Link& link, const Json&) {
    Json prizes = Json::Array();
    for (const Goods& prize : kPlacePrizes) prizes.Push(NamedGoods(prize));
    link.Send("game", "peach_race_info", Json::Object({{"code", kDone}, {"cost", 1}, {"prizes", prizes}}));
}

void Race(Link& link, const Json& params) {
    Player& player = *link.player;
    const int racer = params.Int("racer", -1);
    const auto refuse = [&](Code code) { link.Send("game", "peach_race_start", Json::Object({{"code", code}})); };
    if (racer < 0 || racer >= kRacers) return refuse(kNoSuchRacer);
    if (!player.Pay({{kPeach, 1}})) return refuse(kNoPeach);
    std::array<int, kRacers> order{};
    std::iota(order.begin(), order.end(), 0);
    link.backend.random.Shuffle(order);
    const int place = static_cast<int>(std::ranges::find(order, racer) - order.begin());
    player.Give(kPlacePrizes[place]);
    Json finish = Json::Array();
    for (const int who : order) finish.Push(who);
    link.Send("game", "peach_race_start",
              Json::Object({{"code", kDone},
                            {"racer", racer},
                            {"order", finish},
                            {"place", place + 1},
                            {"rewards", NamedGoods(kPlacePrizes[place])}}));
}

const Request kRequests[] = {{"game/peach_race_info", &SendInfo}, {"game/peach_race_start", &Race}};

}  // namespace
}  // namespace reef::standin
