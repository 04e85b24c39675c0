// Push the penguin: a round costs gold, and its prize is that of the cell where the penguin stops. The client sends
// only the flick's power; the slide is stepped here again, by the same law and on the same 0.02 s step, so what the
// client forecast and what it is paid agree, and a client that claims another cell is paid for the one it reached.

#include <cmath>

#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

constexpr int64_t kCost = 2000;
/// The prize of each cell, from the start to the foot of the mountain.
const Goods kCells[] = {
    {{kGold, 300}},  {{kGold, 600}},  {{kGold, 900}},  {{kGold, 1200}}, {{kGold, 1500}},
    {{kGold, 1800}}, {{kGold, 2200}}, {{kGold, 2600}}, {{kGold, 3000}}, {{kGold, 3500}},
    {{kGold, 4000}}, {{kGold, 5000}}, {{kGold, 6000}}, {{kGold, 8000}}, {{kGold, 12000}, {kDiamonds, 20}},
};
constexpr int kCellCount = std::ssize(kCells);

// The track and the slide, as the client's view has them.
constexpr float kTrackLength = 6.932f, kStep = 0.02f, kCellOffset = 0.2f, kBounceDrag = 10;
/// No flick that a hand can make comes near it; it keeps a forged one from stepping for ever.
constexpr float kMostPower = 5000;

struct Outcome {
    int cell = 0;
    bool touchedMountain = false;
};

Outcome Slide(float power) {
    const float cellLength = kTrackLength / static_cast<float>(kCellCount - 1);
    float z = 0, t = 0, drag = 0, speed = 0;
    int dir = 1;
    Outcome outcome;
    do {
        t += kStep;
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

bool RoundOpen(const Player& player) {
    const Json round = player.notes.Get("push_push_round");
    return !round.IsNull() && round.Bool("open");
}

Json Cells() {
    Json cells = Json::Array();
    for (const Goods& cell : kCells) cells.Push(NamedGoods(cell));
    return cells;
}

void SendInfo(Link& link, const Json&) {
    link.Send("game", "push_push_info", Json::Object({{"code", 0}, {"cost", kCost}, {"cells", Cells()}}));
}

void Start(Link& link, const Json&) {
    Player& player = *link.player;
    const auto reply = [&](int code) {
        link.Send("game", "push_push_start_game", Json::Object({{"code", code}, {"cost", kCost}}));
    };
    if (RoundOpen(player)) return reply(0);  // a round paid for and not yet pushed
    if (!player.Pay({{kGold, kCost}})) return reply(1);
    player.notes.Set("push_push_round", Json::Object({{"open", true}}));
    reply(0);
}

void End(Link& link, const Json& params) {
    Player& player = *link.player;
    const float power = params.Float("power", -1);
    if (!RoundOpen(player) || !std::isfinite(power) || power < 0 || power > kMostPower)
        return link.Send("game", "push_push_end_game", Json::Object({{"code", 1}}));
    const Outcome outcome = Slide(power);
    player.notes.Set("push_push_round", Json::Object({{"open", false}}));
    player.Give(kCells[outcome.cell]);
    link.Send("game", "push_push_end_game",
              Json::Object({{"code", 0},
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
