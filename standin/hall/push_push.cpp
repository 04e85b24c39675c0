// Push the penguin: a round costs gold, and its prize is that of the cell where the penguin stops. The client sends
// only the flick's power; the slide is stepped here again, by the same law and on the same 0.02 s step, so what the
// client forecast and what it is paid agree, and a client that claims another cell is paid for the one it reached.
// A power that no flick can give is refused, a stop is heard only once the slide could be over, and a day has a few
// rounds: a client that forges the best flick every time takes no more than a player with a perfect hand.

#include <cmath>

#include "standin/hall/profile.h"
#include "standin/hall/skill_rounds.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

constexpr int64_t kCost = 2000;
constexpr int kRoundsPerDay = 10;
constexpr std::string_view kNote = "push_push_round";
using SkillRounds::StartCode, SkillRounds::kStarted;
enum EndCode { kPaidCell = 0, kRefused = 1, kTooSoon = 2 };
/// The prize of each cell, from the start to the foot of the mountain.
const Goods kCells[] = {
    {{kGold, 300}},  {{kGold, 600}},  {{kGold, 900}},  {{kGold, 1200}}, {{kGold, 1500}},
    {{kGold, 1800}}, {{kGold, 2200}}, {{kGold, 2600}}, {{kGold, 3000}}, {{kGold, 3500}},
    {{kGold, 4000}}, {{kGold, 5000}}, {{kGold, 6000}}, {{kGold, 8000}}, {{kGold, 12000}, {kDiamonds, 20}},
};
constexpr int kCellCount = std::ssize(kCells);

// The track and the slide, as the client's view has them.
constexpr float kTrackLength = 6.932f, kStep = 0.02f, kCellOffset = 0.2f, kBounceDrag = 10;
/// The strongest flick: the screen's whole height, in design units, within one step, over the view's divisor.
constexpr float kMostPower = 640 / kStep / 45;

struct Outcome {
    int cell = 0;
    bool touchedMountain = false;
    double seconds = 0;  ///< how long the view slides
};

Outcome Slide(float power) {
    const float cellLength = kTrackLength / static_cast<float>(kCellCount - 1);
    float z = 0, t = 0, drag = 0, speed = 0;
    int dir = 1;
    Outcome outcome;
    do {
        t += kStep;
        outcome.seconds += kStep;
        speed = power / (t + 0.8f) * 2.1f - 12 - drag;
        z += speed / 30 * kStep * static_cast<float>(dir);
        if ((dir > 0 && z > kTrackLength) || (dir < 0 && z < 0)) {
            outcome.touchedMountain = outcome.touchedMountain || dir > 0;
            dir = -dir;
            drag += kBounceDrag;
        }
    } while (speed >= 0);
    outcome.cell = std::clamp(static_cast<int>(std::floor((z + kCellOffset) / cellLength)), 0, kCellCount - 1);
    return outcome;
}

Json Cells() {
    Json cells = Json::Array();
    for (const Goods& cell : kCells) cells.Push(NamedGoods(cell));
    return cells;
}

void SendInfo(Link& link, const Json&) {
    const int left = SkillRounds::Round::Of(*link.player, kNote).LeftToday(kRoundsPerDay);
    link.Send("game", "push_push_info",
              Json::Object({{"code", 0}, {"cost", kCost}, {"cells", Cells()}, {"left", left}}));
}

void Start(Link& link, const Json&) {
    Player& player = *link.player;
    SkillRounds::Round round = SkillRounds::Round::Of(player, kNote);
    const auto reply = [&](StartCode code) {
        link.Send("game", "push_push_start_game",
                  Json::Object({{"code", code}, {"cost", kCost}, {"left", round.LeftToday(kRoundsPerDay)}}));
    };
    if (round.open) {  // a round paid for and not yet paid out is pushed again from the start
        round.BusyFor(0);
        round.Keep(player, kNote);
        return reply(kStarted);
    }
    if (const StartCode refused = round.PayToOpen(player, kRoundsPerDay, {{kGold, kCost}}); refused != kStarted)
        return reply(refused);
    round.Keep(player, kNote);
    reply(kStarted);
}

void End(Link& link, const Json& params) {
    Player& player = *link.player;
    SkillRounds::Round round = SkillRounds::Round::Of(player, kNote);
    const float power = params.Float("power", -1);
    if (!round.open || !std::isfinite(power) || power < 0 || power > kMostPower)
        return link.Send("game", "push_push_end_game", Json::Object({{"code", kRefused}}));
    const Outcome outcome = Slide(power);
    // The round stays open, so that a stop heard too soon loses nothing that was paid for.
    if (!round.CouldBeOver(outcome.seconds))
        return link.Send("game", "push_push_end_game", Json::Object({{"code", kTooSoon}}));
    round.open = false;
    round.Keep(player, kNote);
    player.Give(kCells[outcome.cell]);
    link.Send("game", "push_push_end_game",
              Json::Object({{"code", kPaidCell},
                            {"cell", outcome.cell},
                            {"mountain", outcome.touchedMountain ? 1 : 0},
                            {"rewards", NamedGoods(kCells[outcome.cell])}}));
}

void ListPushPush(Link&, Json& info) {
    info.Push(Json::Object({{"Id", "push_push"}, {"name", "企鹅冲冲冲"}, {"isOpen", 1}}));
}

const Request kRequests[] = {
    {"game/push_push_info", &SendInfo}, {"game/push_push_start_game", &Start}, {"game/push_push_end_game", &End}};
const OnActivityList kEntry{&ListPushPush};

}  // namespace
}  // namespace reef::standin
