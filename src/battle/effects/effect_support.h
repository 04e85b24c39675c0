#pragma once

#include <vector>

#include "core/assets/asset.h"
#include "engine/base/math.h"

/// What the battle's effects share. Positions are UI units.
namespace reef {
class Text;
}

namespace reef::Effects {

inline constexpr std::string_view kBundle = "effect";
/// The share of multiple times worth that a catch pays.
inline constexpr float kPayout = 0.9f;

/// Nothing when the template is missing.
inline ObjectRef Load(ObjectRef parent, std::string_view name) { return Asset::LoadPrefab(parent, kBundle, name); }
template <class T>
Ref<T> Load(ObjectRef parent, std::string_view name) {
    return Asset::LoadPrefab<T>(parent, kBundle, name);
}

bool IsOwnSeat(int seatId);
/// The muzzle of the seat's cannon.
Vec2 FirePosition(int seatId);
/// Where a reward flies: to the cannon, or else to the boss score panel.
Vec2 RewardTarget(int seatId, bool isRecovery);
/// A uniform offset within plus and minus `reach`.
Vec2 Jitter(Vec2 reach);
/// The nearest place to `at` where the label, at up to `scale` and risen by up to `rise`, lies whole on the screen and
/// clear of the button columns down its sides.
Vec2 KeepLabelInField(Text& label, Vec2 at, float scale, float rise = 0);
/// Where numbers of one kind are up. A blast, or four seats pounding one boss, raises dozens at one spot, and laid over
/// one another they make a blot.
class NumberPlaces {
public:
    /// Whether a number may show in `box` for `seconds` without covering one that is still up; if so, it takes the
    /// place.
    bool Take(const Rect& box, double seconds);

private:
    struct Taken {
        Rect box;
        double until;
    };
    std::vector<Taken> taken;
};
/// The multiple that the seat's player fires, or `fallback` without one.
int SeatMultiple(int seatId, int fallback);

/// Queues a credit in the displayed wallet and returns its id; another seat's reward books nothing and gives 0.
int BookCredit(int seatId, float seconds, int64_t count, int itemId);
void CommitCredit(int evtId);

}  // namespace reef::Effects
