#pragma once

#include "battle/engine/seats/player_weapon.h"

namespace reef {

class Text;

/// A seat's cannon on its base. It turns to every shot and follows the locked fish, and swaps its model for another
/// skin, a laser or a drill.
class PlayerBattery final : public ListeningComponent {
public:
    static void Describe(Members<PlayerBattery>& m);

    void Init(Shared<PlayerInfo> player);
    Shared<PlayerInfo> getPlayerInfo() const { return playerInfo; }

    /// The own battery glides to its place.
    void MoveToSeat();
    /// The cannon of the seat in the first argument shrinks away.
    void OnEventClearWeapon(const Args& args);

private:
    void OnEnable() override;
    void OnStart() override;
    void Update() override;

    /// Hears an event whose first argument is this battery's seat.
    void HearForSeat(std::string_view event, Callback<void(const Args&)> listener);
    void Place();
    void Rotate(Vec2 point);
    /// Turns to the last aim point moved by `by`.
    void Nudge(Vec2 by);
    void ApplyAim();
    void SetModel(ObjectRef model);
    void RefreshCannon();
    void ChangeWeaponEffect();
    void PlayState(std::string_view state);
    void OnMultipleChanged(const Args& args);

    ObjectRef weaponRoot, wingRoot, spLock;
    ObjectRef plate;  // stays upright at the far seats
    Ref<Text> textMultiple;

    Shared<PlayerInfo> playerInfo;
    int relativeSeat = 1;
    Vec2 seatPos{0}, firePos{0};
    Vec2 touchPos{0};  // the last aim point, or (0, 0)
    Ref<PlayerWeapon> weapon;
    int lockedFishId = 0;
};

}  // namespace reef
