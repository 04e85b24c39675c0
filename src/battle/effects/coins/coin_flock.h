#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/anim/easing.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace reef {

/// The way of one coin: unseen for `delay` seconds, then leg after leg, and gone at the end of the last.
class CoinRoute {
public:
    CoinRoute(Vec2 start, float delay) : start(start), delay(delay), end(delay) {}

    CoinRoute& MoveTo(Vec2 point, float seconds, EaseType ease = EaseType::Linear);
    /// A wait of zero or less is none.
    CoinRoute& Wait(float seconds);
    /// Drops from the start and bounces to rest 20 units below it; the last bounce takes `settleSeconds`.
    CoinRoute& Hop(float settleSeconds);

    float Delay() const { return delay; }
    float End() const { return end; }
    Vec2 At(float time) const;

private:
    friend class CoinFlock;

    struct Leg {
        Vec2 to{0};
        float seconds = 0;
        EaseType ease = EaseType::Linear;
    };
    static constexpr size_t kMostLegs = 7;

    void Postpone(float seconds) {
        delay += seconds;
        end += seconds;
    }

    Vec2 start;
    float delay, end;
    std::array<Leg, kMostLegs> legs;
    size_t legCount = 0;
};

/// Spinning coins in flights. A coin is a route and a quad, not an object, so that thousands cost little: a flock may
/// carry one effect's coins, or every catch's flight under one layer. Each flight is drawn over the ones before it, and
/// within a flight later coins lie beneath earlier ones.
class CoinFlock final : public Renderer {
public:
    static void Describe(Members<CoinFlock>& m);

    CoinFlock() : Renderer(Sorting::ByCanvas) {}

    /// A new flight, whose routes' times count from now. With `chimes`, `arrivalSound` plays as each of its coins
    /// arrives.
    void Add(std::span<const CoinRoute> flight, bool chimes = false);
    void Add(const CoinRoute& route) { Add(std::span(&route, 1)); }
    /// The coins of the flights still in the air, flight by flight; a flight goes some time after its last coin has
    /// landed. Their times are the flock's clock, which starts again now and then.
    const std::vector<CoinRoute>& Routes() const { return routes; }
    int FlyingCount() const;

    void Draw(Painter& painter) override;
    /// Once its last coin has landed a flock rests, and is neither updated nor drawn, until it is given more; or, with
    /// `goesOnceLanded`, its object goes.
    bool Resting() const { return resting; }

    /// Played as each coin of a chiming flight arrives.
    std::string arrivalSound;
    /// A coin grows to this many times its size in its first second.
    float growth = 1;
    bool goesOnceLanded = false;

private:
    struct Flight {
        uint32_t end;       // one past its last route
        float from, lands;  // when its first coin shows, and when its last one has landed
        bool chimes;
    };

    void Update() override;
    bool IsFlying(const CoinRoute& route) const { return time >= route.Delay() && time < route.End(); }
    /// Drops the flights whose coins have all landed.
    void DropLanded();

    std::vector<SpritePtr> frames;
    float coinSize = 48, fps = 22;
    std::vector<CoinRoute> routes;
    std::vector<Flight> flights;
    float time = 0;
    bool resting = false;
};

}  // namespace reef
