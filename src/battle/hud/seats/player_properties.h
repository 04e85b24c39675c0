#pragma once

#include "battle/protocol/player_info.h"
#include "core/events/listening_component.h"

namespace reef {

class Text;

/// A seat's gold and diamonds, in its corner of the screen. The own seat's flashes each gain.
class PlayerProperties final : public ListeningComponent {
public:
    static void Describe(Members<PlayerProperties>& m);

    void Init(const Shared<PlayerInfo>& player);

    ObjectRef iconGold, iconDiamond;
    Ref<Text> Text_Gold, Text_Diamond, addGold, addDiamond;
    /// Shown on the own seat's panel.
    ObjectRef ownMark;

private:
    /// The parts that show one of the two balances.
    struct Row {
        ObjectRef icon;
        Ref<Text> amount, gain;
        Vec2 gainStart;
        int64_t& previous;
    };

    void OnEnable() override;
    void Place();
    void OnChange(const Row& row, const Args& args);
    static void ShowGain(const Row& row, int64_t gain);

    Shared<PlayerInfo> playerInfo;
    int64_t prevGold = 0, prevDiamond = 0;
};

}  // namespace reef
