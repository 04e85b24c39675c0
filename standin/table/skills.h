#pragma once

#include "standin/table/table.h"

namespace reef::standin {

/// The handler of a step of the request "skill", by "<skillId>/<subAction>", or for any skill by "<subAction>".
using SkillStep = Registry<std::string, SeatHandler>;

/// Serves a skill's "use": checks its cool-down, takes its item or, with "useDmd", its price in diamonds, and announces
/// `result` under `reply`. When it cannot, it sends the refusal under that key instead and returns false.
bool UseSkill(Seat& seat, const Json& params, std::string_view reply, Json result = Json::Object());

/// A skill has been used and announced.
using OnSkillUsed = Hook<struct SkillUsed, Seat&, int /*skillId*/>;

/// Turns the seat's lock on, as a request for it would.
void UseLock(Seat& seat);

/// How many shots' worth the seat's next bullet costs and hits with: more than one in fury.
int ShotsPerBullet(Seat& seat);

}  // namespace reef::standin
