#pragma once

#include <map>

#include "battle/effects/drops/effect_drop.h"
#include "core/events/listening_component.h"

namespace reef {

/// Holds the catches that carry its kind of item until their "boss_end", and then shows them. The own seat's item is
/// booked in the displayed wallet while it waits, and credited when it is shown.
class ActivityDrop : public ListeningComponent {
public:
    static void Describe(Members<ActivityDrop>& m);

protected:
    using Catch = GameEffectDrop::CatchSuccessMsg;

    /// A held catch, with the reward box that the own seat's catch went into (0 for another seat's).
    struct Waiting {
        Catch caught;
        int boxId = 0;
    };

    void OnEnable() override;

    virtual bool Accepts(const Catch& caught) const = 0;
    /// Once the catch's boss show has ended.
    virtual void Fly(const Waiting& waiting) = 0;

private:
    void OnDrop(const Args& args);
    void OnBossEnd(const Args& args);
    void DestroySelf();

    std::map<int, Waiting> dic;  // by fish id
};

}  // namespace reef
