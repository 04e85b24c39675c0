// The lucky wheel: a paid spin offered after a purchase of the gold packs that carry it. The spin's depth and stop
// are drawn here, and the won gold is granted in the same transaction that takes the conches.

#include <algorithm>
#include <numeric>

#include "standin/data/kept.h"
#include "standin/hall/profile.h"
#include "standin/hall/store.h"

namespace reef::standin {
namespace {

constexpr char kNotes[] = "luckyWheel";
constexpr int kArrow = -1;
/// The spin costs this share of the pack's price in conches.
constexpr int kPriceShare = 5;

/// The gold packs that come with a spin.
const std::vector<std::string> kWheelPacks{"QV28G003002", "QV28G009803", "QV28G019804", "QV28G064805"};

/// The rings, outer first, in segment order: bonuses in percent, and the arrow inwards. Then the top prize.
const std::vector<std::vector<int>> kRings{
    {10, 20, 30, 10, 50, 20, kArrow, 10, 30, 20, 80, 10, 20, 40, 10, 30, 20, 60, 10, 20, 30, 10, 40, 20},
    {60, 80, 100, 60, kArrow, 80, 120, 60, 100, 80, 150, 60},
    {150, 200, 250, kArrow, 200, 300, 150, 250},
    {500},
};
/// How often each depth is reached, out of the sum: the outer ring mostly, the top prize seldom.
constexpr int kDepthWeights[] = {72, 20, 7, 1};

enum Step { kNoOffer, kOffered, kSpun };
enum Code { kDone, kRefused };

struct Wheel {
    int step = kNoOffer;
    int64_t base = 0;
    int price = 0, round = 0, index = 0;

    static constexpr auto Note() {
        return NoteOf{
            kNotes, std::tuple{Field("step", &Wheel::step), Field("base", &Wheel::base), Field("price", &Wheel::price),
                               Field("round", &Wheel::round), Field("index", &Wheel::index)}};
    }
    static Wheel Of(const Player& player) { return Note().Read(player); }
    void Keep(Player& player) const { Note().Write(player, *this); }

    int64_t Won() const { return base + base * kRings.at(round).at(index) / 100; }
};

Json Rings() {
    Json rings = Json::Array();
    for (const auto& ring : kRings) {
        Json values = Json::Array();
        for (const int value : ring) values.Push(value);
        rings.Push(values);
    }
    return rings;
}

Json Stop(const Wheel& wheel) {
    return Json::Object({{"wheel_deep", wheel.round}, {"wheel_index", wheel.index}, {"other_addition", 0}});
}

void SendOffer(Link& link, const Wheel& wheel) {
    link.Send("game", "recharge_luck_roulette_info",
              Json::Object(
                  {{"info", Json::Object({{"base_chip", wheel.base}, {"conch", wheel.price}, {"wheels", Rings()}})}}));
}

void SendUnsettled(Link& link, const Wheel& wheel) {
    Json info = Stop(wheel);
    info.Set("base_chip", wheel.base).Set("wheels", Rings());
    link.Send("game", "recharge_luck_roulette_settle_info", Json::Object({{"info", info}}));
}

/// The packs that bring a spin now: none while a result is still to be seen, as a purchase then brings no offer.
Json PacksFor(const Wheel& wheel) {
    Json packs = Json::Array();
    if (wheel.step == kSpun) return packs;
    for (const std::string& id : kWheelPacks) packs.Push(id);
    return packs;
}

void SendPacks(Link& link, const Wheel& wheel) {
    link.Send("game", "luck_roulette_pids", Json::Object({{"pids", PacksFor(wheel)}}));
}

/// A spin's depth by the weights, then a segment of that ring that is not its arrow.
void Draw(RandomStream& random, Wheel& wheel) {
    int roll = random.Range(0, std::accumulate(std::begin(kDepthWeights), std::end(kDepthWeights), 0));
    wheel.round = 0;
    while (roll >= kDepthWeights[wheel.round]) roll -= kDepthWeights[wheel.round++];
    std::vector<int> stops;
    const auto& ring = kRings[wheel.round];
    for (int i = 0; i < std::ssize(ring); ++i) {
        if (ring[i] != kArrow) stops.push_back(i);
    }
    wheel.index = stops[random.Range(0, std::ssize(stops))];
}

void Offer(Link& link, const Product& product) {
    if (std::ranges::find(kWheelPacks, product.id) == kWheelPacks.end()) return;
    Wheel wheel = Wheel::Of(*link.player);
    if (wheel.step == kSpun) return;  // the last spin's result is still to be seen
    wheel = {.step = kOffered, .base = product.number, .price = std::max(1, product.price / kPriceShare)};
    wheel.Keep(*link.player);
    SendOffer(link, wheel);
}

void Buy(Link& link, const Json&) {
    Player& player = *link.player;
    Wheel wheel = Wheel::Of(player);
    // The client reads this reply only as a spin, so a spin that cannot be paid for, or that nothing offers, gets none:
    // the window stays on its offer.
    if (wheel.step != kOffered || !player.Pay({{kConches, wheel.price}})) return;
    Draw(link.backend.random, wheel);
    wheel.step = kSpun;
    wheel.Keep(player);
    player.Give({{kGold, wheel.Won()}});
    link.Send("game", "luck_roulette_buy",
              Json::Object({{"ret", Json::Object({{"code", kDone}, {"info", Stop(wheel)}})}}));
    SendPacks(link, wheel);
}

/// Ends the offer when it is at `from`: the result seen, or the offer given up.
void EndAt(Link& link, int from, std::string_view action) {
    Wheel wheel = Wheel::Of(*link.player);
    const bool ends = wheel.step == from;
    if (ends) Wheel{}.Keep(*link.player);
    link.Send("game", action, Json::Object({{"ret", Json::Object({{"code", ends ? kDone : kRefused}})}}));
    if (ends && from == kSpun) SendPacks(link, Wheel{});
}

void Settle(Link& link, const Json&) { EndAt(link, kSpun, "close_luck_roulette_settle_tip"); }
void Abandon(Link& link, const Json&) { EndAt(link, kOffered, "abandon_luck_roulette"); }

/// An offer or a result left from an earlier sitting is told again.
void Remind(Link& link) {
    const Wheel wheel = Wheel::Of(*link.player);
    if (wheel.step == kOffered) SendOffer(link, wheel);
    if (wheel.step == kSpun) SendUnsettled(link, wheel);
}

void NamePacks(Link& link, int gameId, Json& gdata) {
    if (gameId == kFishGameId) gdata.Set("luck_roulette_pids", PacksFor(Wheel::Of(*link.player)));
}

const OnFulfilled kOffer{&Offer};
const OnLogin kRemind{&Remind};
const OnGameData kPacks{&NamePacks};
const Request kRequests[] = {{"game/luck_roulette_buy", &Buy},
                             {"game/close_luck_roulette_settle_tip", &Settle},
                             {"game/abandon_luck_roulette", &Abandon}};

}  // namespace
}  // namespace reef::standin
