#pragma once

#include "battle/protocol/player_info.h"
#include "core/events/listening_component.h"

namespace reef {

/// Shows the seated player's wing behind the cannon.
class PlayerWing final : public ListeningComponent {
public:
    static void Describe(Members<PlayerWing>& m);
    void Init(Shared<PlayerInfo> player);

private:
    void OnEnable() override;
    void OnWingDress(const Args& args);
    void Show(int fullWingId);

    Shared<PlayerInfo> playerInfo;
    int relativeSeat = 0;  ///< only a template sets it: the battery turns the seats at the top already
    ObjectRef wingGo;
};

}  // namespace reef
