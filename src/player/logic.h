#pragma once

/// The two gates on the road of play: into a room, and before a shot.
namespace reef::Logic {

/// The room that the battle scene enters when it starts; 0 lets the server choose.
inline int enterRoomId = 0;

/// Loads the battle scene, or leaves the present table for the room, or says why not. Room 0 is a quick start.
/// `force` leaves the table even for the same room.
void EnterRoom(int roomId, bool force = false);
/// The same, but after leaving a table the battle scene reloads without passing through the lobby.
void EnterGameRoom(int roomId, bool force = false);

/// Whether the own seat may shoot. A refusal may open the shop or offer a lower multiple.
bool CanFire();
/// Asks for the highest unlocked multiple that the wallet can pay for.
void SetMaxWeapon();

}  // namespace reef::Logic
