/*
 * Keeps one Robot per user id and turns the server's messages into calls on it. The robot info
 * message creates robots and names their host; fire, stop and skill orders then look the robot up
 * and are dropped if it is unknown. Init and Release bracket the time in which messages are heard,
 * and a player's leaving removes the robot and tidies its seat.
 */
#include "battle/engine/robots/robot_model.h"

#include "battle/effects/game_effect.h"
#include "battle/engine/robots/robot.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/skill_events.h"
#include "net/net_center.h"

namespace reef {
namespace {

Shared<PlayerInfo> Seated(int64_t seatOrUserId) { return Game::players ? Game::players->Get(seatOrUserId) : nullptr; }

}  // namespace

RobotModel& RobotModel::Inst() {
    static RobotModel model;
    return model;
}

// Numbers up to kSeatCount are read as seats: 3 is turned into the user id of the player at seat
// 3, while 100234 is used as it stands.
bool RobotModel::isMyRobot(int64_t seatOrUserId) {
    const Shared<PlayerInfo> player = seatOrUserId <= kSeatCount ? Seated(seatOrUserId) : nullptr;
    const Robot* robot = Inst().Find(player ? player->userId : seatOrUserId);
    return robot && robot->IsHostedHere();
}

void RobotModel::Init() {
    NetCenter::Listen(RobotEvent::MSG_ROBOT_INFO, this, &RobotModel::OnRobotInfo);
    NetCenter::Listen(RobotEvent::MSG_ROBOT_FIRE, this, &RobotModel::OnFire);
    NetCenter::Listen(RobotEvent::MSG_ROBOT_FIRE_STOP, this, &RobotModel::OnFireStop);
    NetCenter::Listen(RobotEvent::MSG_ROBOT_SKILL_USE, this, &RobotModel::OnSkillUse);
    EventCenter::Listen(Events::PLAYER_ENTER, this, &RobotModel::OnPlayerEnter);
    EventCenter::Listen(Events::PLAYER_LEAVE, this, &RobotModel::OnPlayerLeave);
}

// The single instance lives until the program ends, so its listeners must be removed by hand. Keep
// this list in step with Init. Clearing the map also ends the robots' own timers and listeners.
void RobotModel::Release() {
    NetCenter::Ignore(RobotEvent::MSG_ROBOT_INFO, this, &RobotModel::OnRobotInfo);
    NetCenter::Ignore(RobotEvent::MSG_ROBOT_FIRE, this, &RobotModel::OnFire);
    NetCenter::Ignore(RobotEvent::MSG_ROBOT_FIRE_STOP, this, &RobotModel::OnFireStop);
    NetCenter::Ignore(RobotEvent::MSG_ROBOT_SKILL_USE, this, &RobotModel::OnSkillUse);
    EventCenter::Ignore(Events::PLAYER_ENTER, this, &RobotModel::OnPlayerEnter);
    EventCenter::Ignore(Events::PLAYER_LEAVE, this, &RobotModel::OnPlayerLeave);
    allRobots.clear();
}

Robot* RobotModel::Find(int64_t userId) const {
    const auto found = allRobots.find(userId);
    return found == allRobots.end() ? nullptr : found->second.get();
}

void RobotModel::OnRobotInfo(const Json& message) {
    const Json result = message.At("result");
    for (const Json& entry : result.At("robot_info").Elements()) {
        const int64_t robotId = entry.Long("robot_id");
        const int seatId = entry.Int("seat_id");
        if (seatId < 1 || seatId > kSeatCount) Fail("a robot sits at seat {}", seatId);
        // A repeated message keeps the existing robot with its firing state, and only the host
        // below is replaced.
        if (!Find(robotId)) allRobots[robotId] = std::make_shared<Robot>(robotId, seatId);
        // The host is named once for the whole message, not per entry.
        Find(robotId)->hostUserId = result.Long("userId");
        // Marks a player who sat down before this message; OnPlayerEnter marks one who comes after
        // it.
        if (const Shared<PlayerInfo> player = Seated(robotId)) player->isRobot = true;
    }
}

void RobotModel::OnFire(const Json& message) {
    const Json order = message.At("result");
    if (Robot* robot = Find(order.Long("userId")))
        robot->Fire(order.Int("fire_type"), static_cast<float>(order.Int("fire_interval")));
}

void RobotModel::OnFireStop(const Json& message) {
    if (Robot* robot = Find(message.At("result").Long("userId"))) robot->FireStop();
}

void RobotModel::OnSkillUse(const Json& message) {
    const Json order = message.At("result");
    if (Robot* robot = Find(order.Long("userId"))) robot->UseSkill(order.Int("skill_type"));
}

void RobotModel::OnPlayerEnter(const Args& args) {
    PlayerInfo& player = args.Get<PlayerInfo>(0);
    if (Find(player.userId)) player.isRobot = true;
}

void RobotModel::OnPlayerLeave(const Args& args) {
    const Robot* robot = Find(args.Long(0));
    if (!robot) return;
    // Copied first, because erasing the entry destroys the robot that the pointer refers to.
    const int seatId = robot->seatId;
    allRobots.erase(args.Long(0));
    if (Game::bulletManager) Game::bulletManager->Reset(seatId);
    // Raised after the erase, so the departed robot no longer reacts to it and only the remaining
    // listeners drop the lock.
    EventCenter::Trigger(Events::SET_LOCK_STAT, {seatId, false, false});
    if (GameEffect::inst) GameEffect::inst->UnLockEffect(seatId);
}

REEF_EXPOSE(RobotModel, s) { s.Function("isMyRobot", &RobotModel::isMyRobot); }

}  // namespace reef
