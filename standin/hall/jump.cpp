// The jump game: a round costs gold and runs over a course of three boxes. The client sends only each leap's charge;
// the leap's length is worked out here by the same law as the client's view, and the landing is judged here against
// the course, which the client was given. Each box reached in a row adds its prize, paid once when the round ends.
// A leap is heard only once the bar could have been charged to it and the leap before could have landed, and a day
// has a few rounds: a client that forges the best charge every time takes no more than a player with a perfect hand.

#include <cmath>

#include "standin/hall/profile.h"
#include "standin/hall/skill_rounds.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

constexpr int64_t kCost = 1000;
constexpr int kRoundsPerDay = 10;
constexpr std::string_view kNote = "jump_round";
using SkillRounds::StartCode, SkillRounds::kStarted;
enum LeapCode { kJudged = 0, kRefused = 1, kTooSoon = 2 };
/// The prize of reaching each box of the course in a row.
const Goods kPrizes[] = {{{kGold, 800}}, {{kGold, 1500}}, {{kGold, 3000}, {kDiamonds, 5}}};
constexpr int kLeaps = std::ssize(kPrizes);
/// The gaps from box to box, in the view's units; the rounds take the courses in turn.
constexpr float kCourses[][kLeaps] = {{0.17f, 0.28f, 0.37f}, {0.25f, 0.16f, 0.34f}, {0.31f, 0.21f, 0.39f}};
/// A landing counts when the character comes down within half a box of its middle.
constexpr float kHalfBox = 0.065f;
/// The bar's top; no charge goes beyond it.
constexpr float kMostCharge = 1.2f;

/// The view's bar rises by this much a second while it is held.
constexpr float kChargePerSecond = 1.2f * 0.75f;

/// How far a charge carries the character: a strong charge travels further for each unit of it.
float Travel(float charge) { return charge * (charge >= 0.65f ? 0.35f : 0.30f); }
/// How long the view's leap of that charge is in the air, after the character's short crouch.
double Flight(float charge) { return 0.01 + charge * (charge >= 0.65f ? 0.68 : 0.85); }

Json Prizes() {
    Json prizes = Json::Array();
    for (const Goods& prize : kPrizes) prizes.Push(NamedGoods(prize));
    return prizes;
}

Json Gaps(int course) {
    Json gaps = Json::Array();
    for (const float gap : kCourses[course]) gaps.Push(gap);
    return gaps;
}

void SendInfo(Link& link, const Json&) {
    const int left = SkillRounds::Round::Of(*link.player, kNote).LeftToday(kRoundsPerDay);
    link.Send("game", "jump_jump_info",
              Json::Object({{"code", 0}, {"cost", kCost}, {"prizes", Prizes()}, {"left", left}}));
}

void Start(Link& link, const Json&) {
    Player& player = *link.player;
    SkillRounds::Round round = SkillRounds::Round::Of(player, kNote);
    const int played = round.state.Int("played");
    int course = played % std::ssize(kCourses), reached = 0;
    const auto reply = [&](StartCode code) {
        link.Send("game", "jump_jump_start_game",
                  Json::Object({{"code", code},
                                {"cost", kCost},
                                {"gaps", Gaps(course)},
                                {"leaps", kLeaps},
                                {"reached", reached},
                                {"left", round.LeftToday(kRoundsPerDay)}}));
    };
    if (round.open) {  // a round paid for and not yet over goes on from the crate it reached
        course = std::clamp(round.state.Int("course"), 0, static_cast<int>(std::ssize(kCourses)) - 1);
        reached = round.state.Int("leap");
        return reply(kStarted);
    }
    if (const StartCode refused = round.PayToOpen(player, kRoundsPerDay, {{kGold, kCost}}); refused != kStarted)
        return reply(refused);
    round.state.Set("course", course);
    round.state.Set("leap", 0);
    round.state.Set("played", played + 1);
    round.Keep(player, kNote);
    reply(kStarted);
}

void Leap(Link& link, const Json& params) {
    Player& player = *link.player;
    SkillRounds::Round round = SkillRounds::Round::Of(player, kNote);
    const float charge = params.Float("charge", -1);
    const int course = round.state.Int("course"), leap = round.state.Int("leap");
    if (!round.open || !std::isfinite(charge) || charge < 0 || charge > kMostCharge || course < 0 ||
        course >= std::ssize(kCourses) || leap < 0 || leap >= kLeaps)
        return link.Send("game", "jump_jump_leap", Json::Object({{"code", kRefused}}));
    // The bar rises from the bottom at every press; the round stays as it was for a leap heard too soon.
    if (!round.CouldBeOver(charge / kChargePerSecond))
        return link.Send("game", "jump_jump_leap", Json::Object({{"code", kTooSoon}}));
    const bool landed = std::abs(Travel(charge) - kCourses[course][leap]) <= kHalfBox;
    const int reached = leap + (landed ? 1 : 0);
    const bool over = !landed || reached == kLeaps;
    Goods won;
    for (int i = 0; over && i < reached; ++i)
        for (const auto& [item, count] : kPrizes[i]) won[item] += count;
    round.state.Set("leap", reached);
    round.open = !over;
    round.BusyFor(Flight(charge));
    round.Keep(player, kNote);
    if (over) player.Give(won);
    link.Send("game", "jump_jump_leap",
              Json::Object({{"code", kJudged},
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
