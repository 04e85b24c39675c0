#pragma once

#include "standin/table/table.h"

namespace reef::standin {

/// Sends the table one of the pushes that a robot's host acts on, such as "send_robot_skill_msg".
void OrderRobot(const Seat& robot, std::string_view action, Json details = Json::Object());

/// A robot is about to be told to fire for a while: the time to give it something else to do as well.
using OnRobotTurn = Hook<struct RobotTurn, Seat&>;

}  // namespace reef::standin
