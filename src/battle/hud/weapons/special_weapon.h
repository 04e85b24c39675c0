#pragma once

#include "core/events/listening_component.h"

namespace reef {

class FishView;

/// The skill under which a crab's drill, bomb or hammer is reported; 0 for any other kind of fish.
int BossWeaponSkill(int fishResId);

/// One use of a special weapon, on a host from GameEffect::AddEffect. It owns all that it loads and ends by removing
/// its object. Every client shows it; only the one that plays the seat aims, tests hits and sends requests. Points are
/// UI units.
class SpecialWeapon : public ListeningComponent {
public:
    static void Describe(Members<SpecialWeapon>& m);

    int seatId = 0, relativeSeat = 0, skillId = 0;
    int64_t gain = 0;
    int evtId = 0;  ///< the own seat's pending credit of the gain
    ObjectRef titlePanel, turntableGo;

protected:
    // Ownership.
    /// The first step of every Init. For a seat outside 1 to 4 it removes the effect and throws.
    void TakeSeat(int seat);
    bool IsOwn() const;
    /// The own seat or a robot hosted here. Asked anew each time: a robot's host may change, and its seat may be left.
    bool IsPlayedHere() const;
    bool SeatWasLeft() const { return seatWasLeft; }
    /// Hears the events that name this seat at `seatIndex` of their arguments.
    void HearForSeat(std::string_view event, EventCenter::Listener listener, int seatIndex = 0);
    /// Ends the effect, unless it is overridden.
    virtual void OnSeatLeft() { End(); }

    // Places and sights.
    bool IsFarSide() const { return relativeSeat > 2; }
    /// The seat's muzzle, or a point that much further into the sea.
    Vec2 Muzzle(float inwards = 0) const;
    /// A template of the bundle "effect", as a child; `Flash` removes it again after that many seconds.
    ObjectRef Load(std::string_view name, Vec2 at = Vec2(0));
    ObjectRef Flash(std::string_view name, Vec2 at, float seconds);
    /// The fish that an area strike reports, repeats included. Radius and step are view units.
    static std::vector<int> FishAround(Vec2 centre, float radius, float step);
    /// Takes a live fish's look away from it, to be a child that outlasts the fish. Nothing for a fish that is gone.
    Ref<FishView> TakeOverBoss(int fishId);
    void PlayIfOwn(std::string_view sound) const;

    // The gain panel in front of the cannon: the weapon's title, and later the turntable with `gain` in its place.
    void ShowTitle(std::string_view name);
    void ShowTurntable(std::string_view name);
    void RemovePanels();

    // The credit. Both do nothing for another seat.
    /// Holds `gain` back from the displayed wallet until PayGain, or for that many seconds.
    void BookGain(float seconds);
    void PayGain() const;

    // The end.
    /// Releases what the battle holds back while a boss's show runs.
    static void AnnounceBossEnd(int fishId, int fishResId);
    void End(float afterSeconds = 0);

private:
    bool seatWasLeft = false;
};

}  // namespace reef
