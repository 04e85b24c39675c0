/*
 * Decides whether a hit catches a fish, takes the fish from the sea, and pays its gold at once or
 * holds it in a box on the player. RollCatch only decides; TakeFish kills, draws the worth and
 * runs the hooks; PayCatch then chooses balance or box and has TellCatch broadcast the outcome.
 * Boxes wait in the player's own map until a claim, leaving the seat or a login empties them.
 */
#include "standin/table/catching.h"

#include "engine/io/big_endian.h"
#include "net/battle_frames.h"
#include "standin/hall/profile.h"

namespace reef::standin {
namespace {

constexpr int kTenthsPaid = 9;
// The item ids of a battle frame's reward entries.
constexpr int kWireGold = 1, kWireDiamonds = 2, kWireBox = 0xffff;

struct BoxIds {
    int last = 0;
};

void OpenAllBoxes(Player& player) {
    // The exchange empties the map before anything is given, so no box can be paid twice.
    for (const auto& [id, goods] : std::exchange(player.boxes, {})) player.Give(goods);
}

void ClaimBox(Seat& seat, const Json& params) {
    // Extracting removes the box as it is found; an unknown or already claimed id gives nothing.
    if (const auto box = seat.player->boxes.extract(params.Int("boxId"))) seat.player->Give(box.mapped());
}

const SeatRequest kClaim{"get_settle_box", &ClaimBox};
const OnLeaving kSettle{[](Seat& seat) { OpenAllBoxes(*seat.player); }};
const OnLogin kSettleAfterKill{[](Link& link) { OpenAllBoxes(*link.player); }};

}  // namespace

bool RollCatch(const Seat& seat, const Fish& fish, double shots) {
    using enum HouseRules::Catches;
    const HouseRules& rules = seat.table.backend.rules;
    if (rules.catches != ByChance) return rules.catches == (seat.IsRobot() ? RobotsAlways : PlayersAlways);
    // The paid tenths stand on both sides and cancel out on average. With a mean worth of 20,
    // payback 0.9 and one shot, the draw times 18 must be below 0.9: a 5% chance of about 18
    // multiples, which returns 0.9 of the shot.
    return seat.table.backend.random.Real() * fish.kind->MeanWorth() * kTenthsPaid / 10 < rules.payback * shots;
}

Catch TakeFish(Seat& seat, const Fish& fish, int weapon) {
    Backend& backend = seat.table.backend;
    seat.table.sea.Kill(fish.id);
    const int worth = fish.kind->tiers.at(backend.random.Range(0, static_cast<int>(fish.kind->tiers.size())));
    // Multiplying before dividing loses less than one gold: multiple 5 and tier 3 give 135 / 10,
    // paid as 13.
    const Catch caught{
        seat, fish, weapon, worth, {{kGold, backend.catalogue.Multiple(weapon) * worth * kTenthsPaid / 10}}};
    OnFishTaken::Run(caught);
    return caught;
}

int PutInBox(Seat& seat, const Goods& goods) {
    if (seat.IsRobot()) {
        seat.player->Give(goods);
        return 0;
    }
    // Counting up first makes 1 the first id, which leaves 0 to mean no box.
    const int id = ++seat.table.backend.State<BoxIds>().last;
    seat.player->boxes[id] = goods;
    return id;
}

// A big win has a long show, so it waits in a box: the balance does not give it away before the coins have landed.
void PayCatch(const Catch& caught) {
    Seat& seat = caught.seat;
    int boxId = 0;
    // This relies on the order of FishClass: Golden and whatever ranks above it goes to a box.
    if (caught.fish.kind->type >= FishClass::Golden)
        boxId = PutInBox(seat, caught.reward);
    else
        seat.player->Give(caught.reward);
    TellCatch(caught, caught.reward, boxId);
}

void TellCatch(const Catch& caught, const Goods& shown, int boxId) {
    const Seat& seat = caught.seat;
    std::string body(NetCoder::kBattleMark);
    BigEndianWriter out(body);
    out.U8(NetCoder::CMD_CATCH_SUCCESS).U8(seat.number).U8(caught.bulletId).U16(caught.weapon).U16(caught.fish.id);
    // The box counts as an entry of its own, so gold held in a box announces two entries, and its
    // id takes the place of a count.
    out.Float(caught.dirX).Float(caught.dirY).U8(shown.size() + (boxId != 0));
    for (const auto& [item, count] : shown)
        out.U16(item == kGold ? kWireGold : item == kDiamonds ? kWireDiamonds : item).U32(count);
    if (boxId != 0) out.U16(kWireBox).U32(boxId);
    seat.table.BroadcastBody(body);
}

}  // namespace reef::standin
