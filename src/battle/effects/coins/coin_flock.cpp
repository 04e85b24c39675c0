#include "battle/effects/coins/coin_flock.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"

namespace reef {

CoinRoute& CoinRoute::MoveTo(Vec2 point, float seconds, EaseType ease) {
    legs.at(legCount++) = {point, seconds, ease};
    end += seconds;
    return *this;
}

CoinRoute& CoinRoute::Wait(float seconds) { return seconds > 0 ? MoveTo(At(end), seconds) : *this; }

CoinRoute& CoinRoute::Hop(float settleSeconds) {
    constexpr float kDropSeconds = 1.f / 6, kBounceSeconds = 4.f / 15;
    return MoveTo(start + Vec2(0, -60), kDropSeconds)
        .MoveTo(start + Vec2(0, 5), kBounceSeconds, EaseType::SineInOut)
        .MoveTo(start + Vec2(0, -40), kBounceSeconds, EaseType::SineInOut)
        .MoveTo(start + Vec2(0, -20), settleSeconds);
}

Vec2 CoinRoute::At(float time) const {
    Vec2 from = start;
    time = std::max(time - delay, 0.f);
    for (const Leg& leg : std::span(legs).first(legCount)) {
        if (time < leg.seconds) return glm::mix(from, leg.to, Eased(leg.ease, time / leg.seconds));
        time -= leg.seconds;
        from = leg.to;
    }
    return from;
}

REEF_COMPONENT(CoinFlock);

void CoinFlock::Describe(Members<CoinFlock>& m) {
    m.Base<Renderer>();
    REEF_FIELDS(CoinFlock, frames, coinSize, fps);
    m.Property("flyingCount", &CoinFlock::FlyingCount);
}

int CoinFlock::FlyingCount() const {
    return static_cast<int>(std::ranges::count_if(routes, [this](const CoinRoute& route) { return IsFlying(route); }));
}

void CoinFlock::Add(const CoinRoute& route) {
    routes.push_back(route);
    lastEnd = std::max(lastEnd, route.End());
    if (!restingSince) return;
    // Its clock runs on as if it had not rested.
    time += static_cast<float>(Time::Now() - *std::exchange(restingSince, std::nullopt));
    SetEnabled(true);
}

void CoinFlock::Update() {
    const float before = std::exchange(time, time + Time::Delta());
    if (!arrivalSound.empty()) {
        for (const CoinRoute& route : routes) {
            if (route.End() > before && route.End() <= time) Audio::PlayEffect(arrivalSound);
        }
    }
    // Its routes stay, for whoever asks about them, but there is nothing left to draw or to sound.
    if (!routes.empty() && time >= lastEnd) {
        restingSince = Time::Now();
        SetEnabled(false);
    }
}

void CoinFlock::Draw(Painter& painter) {
    constexpr size_t kFramesApart = 5;  // so that neighbours do not spin in step
    if (frames.empty()) return;
    // Shared by every flock, so that its room stays from frame to frame.
    static std::vector<PlacedSprite> placed;
    placed.clear();
    for (size_t i = routes.size(); i-- > 0;) {
        const CoinRoute& route = routes[i];
        if (!IsFlying(route)) continue;
        const float age = time - route.Delay();
        const SpritePtr& frame = frames[(static_cast<size_t>(age * fps) + i * kFramesApart) % frames.size()];
        const Vec2 centre = route.At(time), half(coinSize / 2 * Lerp(1.f, growth, Clamp01(age)));
        if (frame) placed.push_back({frame.get(), {centre - half, centre + half}});
    }
    painter.DrawSprites(placed, {});
}

}  // namespace reef
