/*
 * Moves and draws many coins as plain data. A route is a list of timed legs that can be sampled at
 * any moment; the flock keeps its routes in one flat vector, and its flights cut that vector into
 * consecutive ranges by their end indices, so both must change together and in the same order. Add
 * shifts new routes onto the flock's clock, Update advances that clock, sounds arrivals and drops
 * landed flights, and Draw samples the routes at the current time.
 */
#include "battle/effects/coins/coin_flock.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"

namespace reef {

CoinRoute& CoinRoute::MoveTo(Vec2 point, float seconds, EaseType ease) {
    // The array holds seven legs and at() throws on an eighth. A Hop takes four of them and a Wait
    // above zero takes one.
    legs.at(legCount++) = {point, seconds, ease};
    end += seconds;
    return *this;
}

// A wait is a leg to the point where the route already ends, so the coin stays visible there and
// End() moves back.
CoinRoute& CoinRoute::Wait(float seconds) { return seconds > 0 ? MoveTo(At(end), seconds) : *this; }

// The points are measured from the start, not from the route's present end, so a hop belongs
// first. It lasts 0.7 s plus `settleSeconds`.
CoinRoute& CoinRoute::Hop(float settleSeconds) {
    constexpr float kDropSeconds = 1.f / 6, kBounceSeconds = 4.f / 15;
    return MoveTo(start + Vec2(0, -60), kDropSeconds)
        .MoveTo(start + Vec2(0, 5), kBounceSeconds, EaseType::SineInOut)
        .MoveTo(start + Vec2(0, -40), kBounceSeconds, EaseType::SineInOut)
        .MoveTo(start + Vec2(0, -20), settleSeconds);
}

// Walks the legs, taking off the time each has used. With a delay of 1 and legs of 0.2 and 0.3 s,
// At(1.3) is a third of the way into the second leg, before easing. A leg of zero seconds is
// stepped over, so nothing is divided by zero.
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
    REEF_FIELDS(CoinFlock, frames, coinSize, fps, goesOnceLanded);
    m.Property("flyingCount", &CoinFlock::FlyingCount);
}

int CoinFlock::FlyingCount() const {
    return static_cast<int>(std::ranges::count_if(routes, [this](const CoinRoute& route) { return IsFlying(route); }));
}

void CoinFlock::Add(std::span<const CoinRoute> flight, bool chimes) {
    if (flight.empty()) return;
    Flight added{0, flight.front().Delay(), flight.front().End(), chimes};
    // Copied, because the shift to the flock's clock must not reach the caller's routes.
    for (CoinRoute route : flight) {
        route.Postpone(time);
        added.from = std::min(added.from, route.Delay());
        added.lands = std::max(added.lands, route.End());
        routes.push_back(route);
    }
    added.end = static_cast<uint32_t>(routes.size());
    flights.push_back(added);
    if (std::exchange(resting, false)) SetEnabled(true);
}

void CoinFlock::Update() {
    const float before = std::exchange(time, time + Time::Delta());
    uint32_t begin = 0;
    size_t landed = 0;
    for (const Flight& flight : flights) {
        // Coins count as landed once their whole flight has, since flights are dropped whole. With
        // 40 routes held, 10 landed ones stay and 11 bring on a drop.
        if (flight.lands <= time) landed += flight.end - begin;
        // The second time test passes over flights that had already landed before this frame but
        // are still held. Below, an arrival counts from just after `before` up to and including
        // `time`, so no coin sounds in two frames.
        if (flight.chimes && !arrivalSound.empty() && flight.from <= time && flight.lands > before) {
            for (const CoinRoute& route : std::span(routes).subspan(begin, flight.end - begin)) {
                if (route.End() > before && route.End() <= time) Audio::PlayEffect(arrivalSound);
            }
        }
        begin = flight.end;
    }
    // Landed coins are left in place for a while, so that a flock shared by many flights is not moved every frame.
    if (landed * 4 > routes.size() || landed == routes.size()) DropLanded();
    if (!flights.empty()) return;
    // The clock can go back to zero here because no route is left that was timed by it.
    time = 0;
    resting = true;
    SetEnabled(false);
    if (goesOnceLanded) Destroy(Object());
}

void CoinFlock::DropLanded() {
    // The clock starts again now and then, so that a long sitting keeps its times fine.
    constexpr float kLongestClock = 600;
    const float rebase = time > kLongestClock ? time : 0;
    uint32_t begin = 0, kept = 0;
    size_t flightsKept = 0;
    for (Flight flight : flights) {
        // Gives the flight its end index after the move, while `end` keeps the old one. If flights
        // end at 10, 16 and 24 and the first has landed, the others end at 6 and 14, and 14 routes
        // remain.
        const uint32_t end = std::exchange(flight.end, kept + flight.end - begin);
        if (flight.lands > time) {
            if (kept != begin) std::move(routes.begin() + begin, routes.begin() + end, routes.begin() + kept);
            kept = flight.end;
            flight.from -= rebase;
            flight.lands -= rebase;
            flights[flightsKept++] = flight;
        }
        begin = end;
    }
    routes.erase(routes.begin() + kept, routes.end());
    flights.resize(flightsKept);
    if (rebase == 0) return;
    for (CoinRoute& route : routes) route.Postpone(-rebase);
    time -= rebase;
}

void CoinFlock::Draw(Painter& painter) {
    constexpr size_t kFramesApart = 5;  // so that neighbours do not spin in step
    if (frames.empty()) return;
    // Shared by every flock, so that its room stays from frame to frame.
    static std::vector<PlacedSprite> placed;
    placed.clear();
    uint32_t begin = 0;
    for (const Flight& flight : flights) {
        const std::span<const CoinRoute> coins = std::span(routes).subspan(begin, flight.end - begin);
        begin = flight.end;
        if (time < flight.from || time >= flight.lands) continue;
        // Goes backwards so that a flight's first coin is drawn last, on top.
        for (size_t i = coins.size(); i-- > 0;) {
            const CoinRoute& route = coins[i];
            if (!IsFlying(route)) continue;
            const float age = time - route.Delay();
            // At 22 frames a second, a coin 0.5 s old is at step 11; as coin 2 of its flight it
            // adds 10, and 21 in a strip of 8 gives frame 5. The index counts landed coins too, so
            // a coin's spin does not jump when another lands.
            const SpritePtr& frame = frames[(static_cast<size_t>(age * fps) + i * kFramesApart) % frames.size()];
            const Vec2 centre = route.At(time), half(coinSize / 2 * Lerp(1.f, growth, Clamp01(age)));
            if (frame) placed.push_back({frame.get(), {centre - half, centre + half}});
        }
    }
    painter.DrawSprites(placed, {});
}

}  // namespace reef
