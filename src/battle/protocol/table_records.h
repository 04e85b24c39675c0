#pragma once

#include <map>

#include "net/record.h"

namespace reef {

/// "table_info": the snapshot of a table, sent on sitting down and after a reconnect.
struct MsgTableInfo : MsgBase {
    struct Player {
        struct WingInfo {
            std::map<int, int> remain_seconds;  ///< by wing id
            int dress = 0;
            static void Describe(Keys<WingInfo>& k);
        };

        int uid = 0, sid = 0;
        std::string nm;
        int uLv = 0;
        int gLv = 0;     ///< the highest weapon id unlocked
        int gLvNow = 0;  ///< the weapon id in use
        int64_t chip = 0, dmd = 0;
        bool bkrpt = false;
        int crgId = 0, crgLevel = 0;  ///< the cannon skin
        int charm = 0, sex = 0, vipLv = 0;
        std::string purl;
        WingInfo wingInfo;
        int dressWing = 0;  ///< wing id plus 10000
        int focus = -1;
        std::map<std::string, int> rareGunDict;
        std::string inviter_id;
        int leftBullet = -1, score = -1;  ///< in the arena only
        std::vector<int> dailyTask;
        static void Describe(Keys<Player>& k);
    };

    /// The own next multiple, with what it costs and what it gives.
    struct GunUp {
        struct Csm {
            int dmd = 0;
            static void Describe(Keys<Csm>& k);
        };
        struct Prst {
            int chip = 0;
            static void Describe(Keys<Prst>& k);
        };

        int gLv = 0;
        Shared<Csm> csm;
        Shared<Prst> prst;
        static void Describe(Keys<GunUp>& k);
    };

    /// A group of fish on the schedule.
    struct Group {
        std::string grpId;      ///< its track
        int enT = 0;            ///< seconds after the table's start
        int fishesStartId = 0;  ///< fish id of the track's first row
        std::vector<int> died;
        static void Describe(Keys<Group>& k);
    };

    struct GoldenPigInfo {
        int goldenPigState = 0;
        std::vector<int64_t> goldenPigLotteryPool;
        static void Describe(Keys<GoldenPigInfo>& k);
    };

    struct NewUserMissionInfo {
        int missionId = 0, progress = 0, isFinish = 0, isRewarded = 0;
        static void Describe(Keys<NewUserMissionInfo>& k);
    };

    /// The table tournament.
    struct CTTableMatch {
        struct RankData {
            int sid = 0, sc = 0;  ///< seat and score
            static void Describe(Keys<RankData>& k);
        };

        int state = -10, matchConfId = 0, timerLeft = -10;
        std::string matchId;
        std::vector<RankData> tableRkList;
        static void Describe(Keys<CTTableMatch>& k);
    };

    int gameId = 0, roomId = 0;
    int64_t tableId = 0;
    int seatId = 0, seatNum = 0, minGunLevel = 0;
    bool isMatch = false, isRtMatch = false;
    std::string matchType;
    double tStartTime = 0, nowServerTime = 0;  ///< Unix seconds
    bool frozen = false;
    float frozenSeconds = 0;
    double frozenTime = 0;  ///< when the running freeze began; 0 is none
    bool isNewbiePlayer = false;
    int fireCount = 0, lotteryFishNum = 0;
    int64_t lotteryPool = 0;
    std::vector<int> allMiniGameSids;
    std::vector<Player> players;
    GunUp gunUp;
    std::vector<Group> groups;

    // The world boss.
    int bigNianOpen = 0, bigNianStat = -1, bigNianLeftTs = 0;
    std::string bigNianVersion;
    int64_t bigNianHp = 0;
    std::vector<int64_t> stageHpInfo;

    Shared<GoldenPigInfo> goldenPigInfo;
    int dragonKingPunishChips = 0, mbPrmtTs = 0, activity_icon_show = 0;
    bool isUnionRooms = false, isNewUserGuideFinish = false;
    Shared<NewUserMissionInfo> newUserMissionInfo;
    Shared<CTTableMatch> cmTBMatch;

    static void Describe(Keys<MsgTableInfo>& k);
};

/// "sit": another player has taken a seat.
struct MsgSit : MsgBase {
    int gameId = 0;
    MsgTableInfo::Player player;
    static void Describe(Keys<MsgSit>& k);
};

/// "quick_start"
struct MsgQuickStart : MsgBase {
    int reason = 0;  ///< 0 when a table was found
    int roomId = 0;
    int64_t tableId = 0;
    int seatId = 0;
    static void Describe(Keys<MsgQuickStart>& k);
};

/// "leave"
struct MsgLeave : MsgBase {
    int gameId = 0, userId = 0, seatId = 0;
    bool isForce = false;  ///< the server removed the player
    static void Describe(Keys<MsgLeave>& k);
};

/// "lvup"
struct MsgLevelUp : MsgBase {
    struct Gain {
        int chip = 0, dmd = 0;
        OrderedMap<int, int> items;  ///< item id to count
        static void Describe(Keys<Gain>& k);
    };

    int gameId = 0, userId = 0, uLv = 0;
    Shared<Gain> gain;
    static void Describe(Keys<MsgLevelUp>& k);
};

/// "game_fish_sync": the whole schedule again.
struct MsgFishSync : MsgBase {
    using Group = MsgTableInfo::Group;

    double nowServerTime = 0, frozenTime = 0;
    std::vector<Group> groups;
    static void Describe(Keys<MsgFishSync>& k);
};

}  // namespace reef
