/*
 * Answers what the reward effects have in common: where a reward flies to, where a number may
 * stand, and how a credit is booked and later committed. Apart from NumberPlaces, which remembers
 * the boxes in use, the functions keep no state of their own.
 */
#include "battle/effects/effect_support.h"

#include <algorithm>

#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "battle/protocol/player_info.h"
#include "battle/protocol/seats.h"
#include "core/events/event_center.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/widgets/text.h"
#include "player/wallet.h"

namespace reef::Effects {

bool IsOwnSeat(int seatId) { return seatId == Game::seatId; }

Vec2 FirePosition(int seatId) { return Position::GetFirePositionUI(Position::GetRelativeSeat(seatId)); }

Vec2 RewardTarget(int seatId, bool isRecovery) {
    return isRecovery ? FirePosition(seatId) : Position::GetBossScorePanelPositionUI();
}

Vec2 Jitter(Vec2 reach) { return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)}; }

Vec2 KeepLabelInField(Text& label, Vec2 at, float scale, float rise) {
    // The docks' buttons stand in a column at either side, their middles 40 from the edge.
    constexpr float kSideColumn = 80;
    const Vec2 half = Vec2(label.PreferredWidth(), label.PreferredHeight()) * (scale / 2);
    // `at` is the label's middle, so half its width stays free at each side. With a half screen of
    // 640 and a label 100 wide at scale 1, x runs from -510 to 510.
    const float left = kSideColumn - Position::halfUIWidth + half.x, right = -left;
    // The top is lowered by `rise`, so a label that moves up by that much still ends inside.
    const float bottom = half.y - Position::halfUIHeight, top = Position::halfUIHeight - half.y - rise;
    // A label too wide for the field goes to x 0; one too tall keeps its y.
    return {left <= right ? std::clamp(at.x, left, right) : 0, bottom <= top ? std::clamp(at.y, bottom, top) : at.y};
}

namespace {

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

bool NumberPlaces::Take(const Rect& box, double seconds) {
    const double now = Time::Now();
    // Expired boxes go first so that they can't block; a refused box reserves nothing.
    std::erase_if(taken, [&](const Taken& place) { return place.until <= now; });
    if (std::any_of(taken.begin(), taken.end(), [&](const Taken& place) { return Overlaps(place.box, box); }))
        return false;
    taken.push_back({box, now + seconds});
    return true;
}

int SeatMultiple(int seatId, int fallback) {
    const Shared<PlayerInfo> player = Seats::At(seatId);
    return player && player->curWeapon && player->curWeapon->multiple > 0 ? player->curWeapon->multiple : fallback;
}

// Returns 0 for other seats, without booking.
int BookCredit(int seatId, float seconds, int64_t count, int itemId) {
    return IsOwnSeat(seatId) ? HandlerPlayerProperty::Inst().RegisterPropertyEvent(seconds, count, itemId) : 0;
}

void CommitCredit(int evtId) { EventCenter::Trigger(PropertyEvents::event_add_property, {evtId}); }

}  // namespace reef::Effects
