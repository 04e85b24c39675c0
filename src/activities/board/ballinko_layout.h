#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Lays a pinball board out from the table "ct_ballinko_board", which the server's shots are played on too: it makes
/// the pins in their rows, and places the buckets, the launch slots, the posts and the centre piece.
class BallinkoPinLayout final : public Component {
public:
    static void Describe(Members<BallinkoPinLayout>& m);

    /// Once; later calls do nothing.
    void Build();

    std::vector<ObjectRef> lines, buckets, slots;
    ObjectRef posts, bumper;
    /// What a pin of each kind is copied from: plain, then those of gauges A, B and C.
    std::vector<ObjectRef> pins;
    /// The plain game shows every pin plain.
    bool plain = false;

private:
    void OnWake() override { Build(); }

    bool built = false;
};

}  // namespace reef
