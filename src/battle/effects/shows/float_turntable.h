#pragma once

#include "engine/scene/component.h"

namespace reef {

class Text;

/// A number, with or without a wheel, that counts through a fish's tiers over the winner's cannon. The tiers are
/// reckoned in the own player's multiple, whichever seat has won.
class GameEffectFloatTurntable final : public Component {
public:
    static void Describe(Members<GameEffectFloatTurntable>& m);

    /// What vanishes at the end.
    ObjectRef turntable;
    Ref<Text> text, textBlur;

    ObjectRef fishGo;
    Vec2 ptFrom{0}, ptTo{0};
    int fishType = 0, seatId = 0, fishId = 0;
    int64_t gold = 0;
    std::vector<int> scoresConfig;

private:
    void OnStart() override;
    void Update() override;

    void Show(int64_t amount);
    void Flash();
    void Finish();

    /// The amounts of the tiers that were reached; never empty.
    std::vector<int64_t> scores;
    size_t count = 0;
    float timer = 0;
    bool rolling = true, changeOver = false;
};

}  // namespace reef
