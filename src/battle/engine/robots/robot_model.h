#pragma once

#include <map>
#include <memory>

#include "engine/base/value.h"

namespace reef {

class Json;
class Robot;

/// The robots at the table, and the receiver of the server's orders for them.
class RobotModel final : public Tracked {
public:
    static RobotModel& Inst();

    /// Whether this client acts for the robot at a seat (1 to 4) or of a user id.
    static bool isMyRobot(int64_t seatOrUserId);

    void Init();
    void Release();

private:
    Robot* Find(int64_t userId) const;
    void OnRobotInfo(const Json& message);
    void OnFire(const Json& message);
    void OnFireStop(const Json& message);
    void OnSkillUse(const Json& message);
    void OnPlayerEnter(const Args& args);
    void OnPlayerLeave(const Args& args);

    std::map<int64_t, std::shared_ptr<Robot>> allRobots;
};

}  // namespace reef
