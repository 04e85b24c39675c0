/*
 * Three one-shot coin effects that plan everything when they start: each builds its routes, hands
 * them to a CoinFlock in one call and leaves the motion and drawing to it. Their positions and
 * delays are read at that moment, so they must be set before the start. The heap and the explosion
 * also time the removal of their own object, which must leave room for the last coin to land.
 */
#include "battle/effects/coins/coin_showers.h"

#include <algorithm>
#include <vector>

#include "battle/effects/coins/coin_flock.h"
#include "battle/effects/effect_support.h"
#include "engine/base/random.h"

namespace reef {

REEF_COMPONENT(GameEffectGoldPie);

void GameEffectGoldPie::Describe(Members<GameEffectGoldPie>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectGoldPie, coin, sparkle, ptFrom, ptTo, goldDelayTime, runDelayTime, evtId);
}

void GameEffectGoldPie::OnStart() {
    static const Vec2 kPlaces[] = {{-103, 168},  {-2, 184}, {103, 146}, {-68, 122},  {36, 123},
                                   {-149, 69},   {-87, 41}, {6, 67},    {149, 87},   {-166, -26},
                                   {-105, -25},  {-39, -2}, {28, 36},   {100, 27},   {146, 3},
                                   {-122, -111}, {16, -60}, {125, -69}, {-29, -127}, {59, -142}};
    constexpr float kScatter = 20, kSpeed = 800, kSettleSeconds = 1.f / 6, kLingerSeconds = 3;
    float longestFlight = 0;
    std::vector<CoinRoute> routes;
    for (const Vec2& place : kPlaces) {
        const Vec2 start = ptFrom + place + Effects::Jitter(Vec2(kScatter));
        // Measured from the scattered start, though the hop rests 20 units below it, so the
        // average speed is close to `kSpeed` rather than exact.
        const float seconds = glm::distance(start, ptTo) / kSpeed;
        routes.push_back(CoinRoute(start, runDelayTime).Hop(kSettleSeconds).MoveTo(ptTo, seconds, EaseType::QuadIn));
        longestFlight = std::max(longestFlight, seconds);
    }
    coin->Add(routes);
    if (sparkle) {
        sparkle->SetLocalPosition(ptFrom);
        CallAfter(runDelayTime, [this] { sparkle->SetActive(true); });
    }
    // The last coin lands about `runDelayTime` + 0.87 + `longestFlight` seconds after the start.
    // With both delays at 1, the object goes some 2.1 s later; a longer `runDelayTime` alone eats
    // into that margin.
    Destroy(Object(), longestFlight + kLingerSeconds + goldDelayTime);
}

REEF_COMPONENT(GameEffectGoldExplode);

void GameEffectGoldExplode::Describe(Members<GameEffectGoldExplode>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectGoldExplode, coin, pt);
}

void GameEffectGoldExplode::OnStart() {
    constexpr int kCoins = 50;
    constexpr float kReach = 1300, kFlightSeconds = 1.5f, kLifeSeconds = 4;
    Object().SetLocalPosition(pt);
    // Coins reach triple size one second after they appear and keep it for the last half second of
    // their flight.
    coin->growth = 3;
    std::vector<CoinRoute> routes;
    for (int i = 0; i < kCoins; ++i) {
        const float angle = Random::Range(0.f, 2 * kPi);
        routes.push_back(CoinRoute(Vec2(0), Random::Value())
                             .MoveTo(kReach * Vec2(std::cos(angle), std::sin(angle)), kFlightSeconds));
    }
    coin->Add(routes);
    // A coin flies for 1.5 s, so one that sets out a second late has landed by 2.5 s, within this
    // life.
    Destroy(Object(), kLifeSeconds);
}

REEF_COMPONENT(GameEffectGoldEruptionFall);

void GameEffectGoldEruptionFall::Describe(Members<GameEffectGoldEruptionFall>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectGoldEruptionFall, fromPos, destPos);
}

void GameEffectGoldEruptionFall::OnStart() {
    /// From `fromPos`, for a coin that swings out to the right.
    struct Bend {
        // Offsets count from `fromPos`, not from the bend before.
        Vec2 offset, scatter;
        float seconds;
    };
    static const Bend kBends[] = {{{0, -40}, {0, 40}, 0.2f},
                                  {{20, -60}, {10, 10}, 0.2f},
                                  {{30, -40}, {10, 10}, 0.2f},
                                  {{30, 30}, {20, 40}, 0.2f},
                                  {{10, 30}, {10, 20}, 0.3f}};
    constexpr int kCoins = 40;
    std::vector<CoinRoute> routes;
    for (int i = 0; i < kCoins; ++i) {
        // Chosen once for each coin, so that its whole swing keeps to one side: {20, -60} becomes
        // {-20, -60} on the left.
        const Vec2 side(Random::Range(-1.f, 1.f) > 0 ? 1 : -1, 1);
        // Coins set out 1/30 s apart, the last at 1.3 s. A route takes about 1.63 s, so the shower
        // is over after some 2.9 s.
        CoinRoute route(fromPos, static_cast<float>(i) / 30);
        for (const Bend& bend : kBends)
            route.MoveTo(fromPos + bend.offset * side + Effects::Jitter(bend.scatter), bend.seconds);
        // Five bends, the fall and the wait fill all seven legs of a route; another bend would
        // make MoveTo throw. The wait holds the coin at `destPos` briefly before it vanishes.
        routes.push_back(route.MoveTo(destPos, 0.4f, EaseType::QuadIn).Wait(2.f / 15));
    }
    Object().Find<CoinFlock>("coin")->Add(routes);
}

}  // namespace reef
