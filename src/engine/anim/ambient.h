#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Marks decoration that rests when the player leaves the game alone (Calm): the clips below it slow to a stop, and
/// its particle systems stop emitting and let what is in flight live out. With `crossing`, what it holds keeps its
/// pace at rest until it is off the screen, so that a creature finishes its way across first. An Ambient below
/// another takes its own part of the tree.
class Ambient final : public Component {
public:
    static void Describe(Members<Ambient>& m);

    bool crossing = false;

private:
    void Update() override;
    bool OnScreen() const;

    float applied = -1;
    uint64_t revision = 0;
    /// Crossing: it has left the screen at rest, and holds still there.
    bool parked = false;
};

/// Keeps the game from resting while it runs: on a scene where play goes on untouched, such as a table.
class StaysAwake final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace reef
