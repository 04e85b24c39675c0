#pragma once

#include "standin/table/table.h"

namespace reef::standin {

/// A fish that a seat has just killed, and what it is owed for it.
struct Catch {
    Seat& seat;
    Fish fish;
    int weapon = 0;
    int worth = 0;  ///< the tier that came up
    Goods reward;
    /// Of the bullet, when it was one.
    int bulletId = 0;
    float dirX = 0, dirY = 0;
};

/// Whether a hit that cost `shots` times the weapon's multiple catches the fish. On average it wins back the share of
/// its cost that the setting "standin.return" names.
bool RollCatch(const Seat& seat, const Fish& fish, double shots = 1);

/// Kills the fish and works out its gold: 0.9 x multiple x tier. It neither pays nor tells anyone.
Catch TakeFish(Seat& seat, const Fish& fish, int weapon);

/// Holds the goods until the client claims the box or leaves, and returns the box's id. A robot gets them at once, and
/// the id is 0.
int PutInBox(Seat& seat, const Goods& goods);

/// Pays a bullet's catch and sends "catch_success" to the table.
void PayCatch(const Catch& caught);

/// Sends "catch_success" to the table with these entries, and the box that holds the catch (0 for none).
void TellCatch(const Catch& caught, const Goods& shown, int boxId = 0);

/// A room, by its lobby id, whose shots and catches are paid in something else than gold.
struct RoomRules {
    bool (*payShot)(Seat& seat);  ///< false refuses the shot
    void (*payCatch)(const Catch& caught);
};
using RoomRule = Registry<int, RoomRules>;

/// What happens, in place of `PayCatch`, when a bullet catches a fish of that kind.
using CatchRule = Registry<int, void (*)(Catch& caught)>;
/// What happens, in place of the roll, when a paid bullet hits a fish of that kind: for a boss with hit points.
using HitRule = Registry<int, void (*)(Seat& seat, const Fish& fish, int weapon, int shots)>;

/// Every `TakeFish`, whatever the weapon.
using OnFishTaken = Hook<struct FishTaken, const Catch&>;
/// A bullet's catch is about to be paid or ruled on: the time to add to its reward.
using OnBulletCatch = Hook<struct BulletCatch, Catch&>;
/// A boss's catch is about to be told: the time to add entries that only show, such as a dropped card.
using OnBossCaught = Hook<struct BossCaught, const Catch&, Goods& /*shown*/>;
/// A seat's shot has been charged, at that cost in gold.
using OnShotFired = Hook<struct ShotFired, Seat&, int64_t /*cost*/>;

}  // namespace reef::standin
