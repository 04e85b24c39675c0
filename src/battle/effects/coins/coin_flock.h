#pragma once

#include <array>
#include <optional>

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
    struct Leg {
        Vec2 to{0};
        float seconds = 0;
        EaseType ease = EaseType::Linear;
    };
    static constexpr size_t kMostLegs = 7;

    Vec2 start;
    float delay, end;
    std::array<Leg, kMostLegs> legs;
    size_t legCount = 0;
};

/// All the spinning coins of one effect. A coin is a route and a quad, not an object, so that thousands cost little.
/// Later coins are drawn beneath earlier ones.
class CoinFlock final : public Renderer {
public:
    static void Describe(Members<CoinFlock>& m);

    CoinFlock() : Renderer(Sorting::ByCanvas) {}

    /// The route's times count from the flock's first frame.
    void Add(const CoinRoute& route);
    const std::vector<CoinRoute>& Routes() const { return routes; }
    int FlyingCount() const;

    void Draw(Painter& painter) override;
    /// Once its last coin has landed a flock rests, and is neither updated nor drawn, until it is given more.
    bool Resting() const { return restingSince.has_value(); }

    /// Played as each coin arrives; may be empty.
    std::string arrivalSound;
    /// A coin grows to this many times its size in its first second.
    float growth = 1;

private:
    void Update() override;
    bool IsFlying(const CoinRoute& route) const { return time >= route.Delay() && time < route.End(); }

    std::vector<SpritePtr> frames;
    float coinSize = 48, fps = 22;
    std::vector<CoinRoute> routes;
    float time = 0, lastEnd = 0;
    std::optional<double> restingSince;
};

}  // namespace reef
