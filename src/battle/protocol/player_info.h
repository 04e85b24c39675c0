#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/protocol/table_records.h"
#include "player/records/change.h"

namespace reef {

/// One seated player.
struct PlayerInfo {
    /// One cannon multiple and the step that follows it.
    struct WeaponInfo {
        static inline int minWeaponId = 2101;
        /// The highest multiple that upgrading and forging reach; the game data may raise it.
        static inline int maxWeaponId = 2149;

        explicit WeaponInfo(int id) { Change(id); }

        /// Loads another multiple. Fails, changing nothing, when the weapon table lacks it.
        void Change(int id);

        int weaponId = 2101;
        int multiple = 1;
        int costGold = 1;
        float interval = 0.25f;      ///< seconds between shots
        int unlock_weaponId = 2101;  ///< 0 at the top of the ladder
        int unlock_multiple = 2;
        int unlock_spendDmd = 2;
        int unlock_recvGold = 100;

        static void Describe(Members<WeaponInfo>& m);
    };

    PlayerInfo() = default;
    explicit PlayerInfo(const MsgTableInfo::Player& entry);

    static void Describe(Members<PlayerInfo>& m);

    /// Applies another user's new balances and announces the gold and the diamonds.
    void ChangeData(const MsgChg::Ud& change);

    /// Seconds between the seat's shots.
    float fireInterval() const;

    int64_t userId = 0;
    std::string name;
    int64_t gold = 0;
    int64_t diamond = 0;
    int seatId = 0;
    int level = 0;
    int charm = 0;
    std::string purl;  ///< head picture
    int sex = 0;
    int vipLv = 0;

    // Arena only.
    int leftBullet = 0;
    int score = 0;
    std::optional<std::vector<int>> dailyTask;

    int cannonId = 0;  ///< skin
    int cannonLevel = 0;
    Shared<WeaponInfo> curWeapon;  ///< the multiple that the seat fires
    Shared<WeaponInfo> maxWeapon;  ///< the highest that it has unlocked
    int dressWing = 0;             ///< wing id plus 10000; 0 is none
    Shared<MsgTableInfo::Player::WingInfo> wingInfo;
    std::map<std::string, int> rareGunDict;

    int lockFishId = 0;
    bool isFury = false;
    int laserSkillId = 0;
    bool isDrill = false;
    bool isSuperFury = false;
    bool isRobot = false;  ///< a robot that this client hosts
};

}  // namespace reef
