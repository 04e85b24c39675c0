#pragma once

#include "battle/protocol/player_info.h"
#include "core/events/listening_component.h"

namespace reef {

class PlayerBattery;

/// One seat of the table: a waiting sign, or the seated player's battery and panels. The tutorial's seats derive from
/// it.
class Player : public ListeningComponent {
public:
    static void Describe(Members<Player>& m);

protected:
    void OnEnable() override;
    void OnStart() override;

    /// Loads what the own seat has beyond a battery and a property panel.
    virtual void LoadOwnControls();

    int seatId = 1;
    Ref<PlayerBattery> battery;

private:
    void Fill(const Shared<PlayerInfo>& player);
    void Clear();
    void ShowWaitingPanel();
    void PlaceWaitingPanel();

    ObjectRef wattingPanelGo;
};

}  // namespace reef
