#pragma once

#include "battle/engine/bullets/bullet_manager.h"

namespace reef {

class Json;

namespace RobotEvent {

// The server's pushes.
inline constexpr std::string_view MSG_ROBOT_INFO = "game_send_robot_info";
inline constexpr std::string_view MSG_ROBOT_FIRE = "game_send_robot_fire_msg";
inline constexpr std::string_view MSG_ROBOT_FIRE_STOP = "game_send_robot_stop_msg";
inline constexpr std::string_view MSG_ROBOT_SKILL_USE = "game_send_robot_skill_msg";

/// [user id, bullet id, UI point]
inline constexpr std::string_view EVT_ROBOT_FIRE_VERIFY = "EVT_ROBOT_FIRE_VERIFY";
/// [skill id, fish id, seat]
inline constexpr std::string_view EVT_ROBOT_LASER_HIT_FISH = "EVT_ROBOT_LASER_HIT_FISH";

}  // namespace RobotEvent

/// A seat of the server's that one client plays on its behalf. Every client knows it, but only its host sends anything
/// for it. Its listeners and timers end with it.
class Robot final : public Tracked {
public:
    Robot(int64_t robotId, int seatId);

    static Vec2 GetRandomFirePos();

    bool IsHostedHere() const;

    /// Fires for some seconds: type 0 at random points, 1 and 2 at the best fish.
    void Fire(int type, float seconds);
    void FireStop();
    void UseSkill(int skillId);

    const int64_t robotId;
    const int seatId;
    int64_t hostUserId = 0;

private:
    void Update();
    void RefreshFirePos();
    void FireOne(const PlayerInfo& player, Vec2 aim);
    void SendShot(const PlayerInfo& player, Vec2 aim, int bulletId) const;
    void SendSkill(std::string_view step, int skillId, std::string_view key, const Json& value) const;
    int FindLockFishId() const;
    Shared<PlayerInfo> Player() const;

    void OnBulletHitFish(const Args& args);
    void OnFireVerify(const Args& args);
    void OnLaserHitFish(const Args& args);
    void OnDrillGet(const Json& message);
    void OnLockStat(const Args& args);
    void OnFishDie(const Args& args);

    int fireType = 0;
    int curLockFishId = 0;
    int64_t lastCacheTime = 0;
    Vec2 firePos{0};
    int64_t lastGetPosTime = 0;
    IDAllocator idAllocator{1, kMaxBulletId};
};

}  // namespace reef
