#pragma once

#include <map>

#include "engine/anim/clip_player.h"
#include "engine/base/signal.h"

namespace reef {

/// Plays clips as named states, by name or by its parameters (docs/animation.md). It starts over whenever its object is
/// activated again. A state that it lacks is a warning.
class Animator final : public ClipPlayer {
public:
    static constexpr int kOwnLayer = -1;

    static void Describe(Members<Animator>& m);

    /// Starts the state over, also when it is the current one.
    void Play(std::string_view state, int layer = kOwnLayer, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds, int layer = kOwnLayer, float normalizedTime = 0);
    /// Takes every layer back to rest.
    void Stop();

    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value); }
    bool GetBool(std::string_view parameter) const { return GetInteger(parameter) != 0; }

    /// With the name of a state that has been left for another.
    Signal<std::string> onStateExit;
    /// With the name of a state that has reached its end, or that of a loop.
    Signal<std::string> onStateEnd;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Choose() override;
    void OnClipEnd(int layer) override;

    void StartOver();
    void Enter(const Clip& clip, int layer, float normalizedTime, float fade);
    void Arm(std::string_view parameter, int before, int now);

    std::map<std::string, int, std::less<>> parameters;
    /// The states whose condition has come true and that have not been entered since.
    std::vector<const Clip*> armed;
    bool atStart = true;
};

}  // namespace reef
