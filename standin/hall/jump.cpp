// The jump game: a round costs gold and runs over a course of three boxes. The client sends only each leap's charge;
// the leap's length is worked out here by the same law as the client's view, and the landing is judged here against
// the course, which the client was given. Each box reached in a row adds its prize, paid once when the round ends.

#include <cmath>

#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

constexpr int64_t kCost = 1000;
/// The prize of reaching each box of the course in a row.
const Goods kPrizes[] = {{{kGold, 800}}, {{kGold, 1500}}, {{kGold, 3000}, {kDiamonds, 5}}};
constexpr int kLeaps = std::ssize(kPrizes);
/// The gaps from box to box, in the view's units; the rounds take the courses in turn.
constexpr float kCourses[][kLeaps] = {{0.17f, 0.28f, 0.37f}, {0.25f, 0.16f, 0.34f}, {0.31f, 0.21f, 0.39f}};
/// A landing counts when the character comes down within half a box of its middle.
constexpr float kHalfBox = 0.065f;
/// The bar's top; no charge goes beyond it.
constexpr float kMostCharge = 1.2f;

/// How far a charge carries the character: a strong charge travels further for each unit of it.
float Travel(float charge) { return charge * (charge >= 0.65f ? 0.35f : 0.30f); }

Json Prizes() {
    Json prizes = Json::Array();
    for (const Goods& prize : kPrizes) prizes.Push(NamedGoods(prize));
    return prizes;
}

Json Round(const Player& player) { return player.notes.Get("jump_round"); }
bool RoundOpen(const Player& player) {
    const Json round = Round(player);
    return !round.IsNull() && round.Bool("open");
}

Json Gaps(int course) {
    Json gaps = Json::Array();
    for (const float gap : kCourses[course]) gaps.Push(gap);
    return gaps;
}

void SendInfo(Link& link, const Json&) {
    link.Send("game", "jump_jump_info", Json::Object({{"code", 0}, {"cost", kCost}, {"prizes", Prizes()}}));
}

void Start(Link& link, const Json&) {
    Player& player = *link.player;
    const Json round = Round(player);
    const int played = round.IsNull() ? 0 : round.Int("played");
    int course = played % std::ssize(kCourses), reached = 0;
    const auto reply = [&](int code) {
        link.Send(
            "game", "jump_jump_start_game",
            Json::Object(
                {{"code", code}, {"cost", kCost}, {"gaps", Gaps(course)}, {"leaps", kLeaps}, {"reached", reached}}));
    };
    if (RoundOpen(player)) {  // a round paid for and not yet over goes on from the crate it reached
        course = round.Int("course");
        reached = round.Int("leap");
        return reply(0);
    }
    if (!player.Pay({{kGold, kCost}})) return reply(1);
    player.notes.Set("jump_round",
                     Json::Object({{"open", true}, {"course", course}, {"leap", 0}, {"played", played + 1}}));
    reply(0);
}

void Leap(Link& link, const Json& params) {
    Player& player = *link.player;
    const float charge = params.Float("charge", -1);
    if (!RoundOpen(player) || !std::isfinite(charge) || charge < 0 || charge > kMostCharge)
        return link.Send("game", "jump_jump_leap", Json::Object({{"code", 1}}));
    Json round = Round(player);
    const int course = round.Int("course"), leap = round.Int("leap");
    const bool landed = std::abs(Travel(charge) - kCourses[course][leap]) <= kHalfBox;
    const int reached = leap + (landed ? 1 : 0);
    const bool over = !landed || reached == kLeaps;
    Goods won;
    for (int i = 0; over && i < reached; ++i)
        for (const auto& [item, count] : kPrizes[i]) won[item] += count;
    round.Set("leap", reached);
    round.Set("open", !over);
    player.notes.Set("jump_round", round);
    if (over) player.Give(won);
    link.Send("game", "jump_jump_leap",
              Json::Object({{"code", 0},
                            {"landed", landed ? 1 : 0},
                            {"leap", reached},
                            {"over", over ? 1 : 0},
                            {"rewards", NamedGoods(won)}}));
}

void ListJump(Link&, Json& info) { info.Push(Json::Object({{"Id", "jump_jump"}, {"name", "跳一跳"}, {"isOpen", 1}})); }

const Request kRequests[] = {
    {"game/jump_jump_info", &SendInfo}, {"game/jump_jump_start_game", &Start}, {"game/jump_jump_leap", &Leap}};
const OnActivityList kEntry{&ListJump};

}  // namespace
}  // namespace reef::standin
