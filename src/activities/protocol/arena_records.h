#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "match_list"
struct MsgArenaList : MsgBase {
    struct Rooms {
        int rid = 0;
        std::string sceneName;  ///< its row of the scene table
        std::string type;

        static void Describe(Keys<Rooms>& k);
    };

    int gameId = 0;
    std::vector<Rooms> rooms;

    static void Describe(Keys<MsgArenaList>& k);
};

/// "match_info": the player's day in the arena.
struct MsgArenaInfo : MsgBase {
    /// The name under "nm" and the score under "s".
    using Champion = std::map<std::string, Json>;

    /// Who stands at one bucket of ranks.
    struct RkLst {
        int rk = 0, s = 0;
        std::string nm;

        static void Describe(Keys<RkLst>& k);
    };

    // The values of `state`.
    static constexpr int kFree = 0, kCostsFee = 1, kUnderWay = 2;

    int gameId = 0, roomId = 0, score = 0, rank = 0, state = 0, stime = 0, etime = 0;
    std::string type;  ///< goes back with the request to enter
    int fee = 0;       ///< diamonds for the next challenge
    int svTime = 0;    ///< Unix seconds
    Champion weekCp;   ///< empty while the week has none
    std::vector<RkLst> rkLst;

    static void Describe(Keys<MsgArenaInfo>& k);
};

/// "match_famous": the hall of fame.
struct MsgArenaFamous : MsgBase {
    struct Lst {
        std::string nm, purl;
        int uid = 0, s = 0;
        std::string wks, wke;  ///< the week's first and last day: "2024-1-31"

        static void Describe(Keys<Lst>& k);
    };

    int gameId = 0, roomId = 0;
    std::vector<Lst> lst;

    static void Describe(Keys<MsgArenaFamous>& k);
};

/// "match_info_ystd": yesterday's standing.
struct MsgArenaYstd : MsgBase {
    using RkLst = MsgArenaInfo::RkLst;

    int gameId = 0, roomId = 0, score = 0, rank = 0;
    MsgArenaInfo::Champion weekCp;
    std::vector<RkLst> rkLst;

    static void Describe(Keys<MsgArenaYstd>& k);
};

/// "match_reward_list"
struct MsgArenaRewardList : MsgBase {
    /// A match that may still be played.
    struct GotoArena {
        bool canEnter = false;
        std::string type;
        int score = 0, rank = 0, state = 0, stime = 0, etime = 0, fee = 0;

        static void Describe(Keys<GotoArena>& k);
    };

    /// A finished match whose prize waits.
    struct Lst {
        int rank = 0, stime = 0, etime = 0, times = 0;
        std::string type, roomId, instId;
        OrderedMap<std::string, int> rwx;  ///< reward name to count

        static void Describe(Keys<Lst>& k);
    };

    int gameId = 0, userId = 0;
    std::vector<GotoArena> gotoArena;
    std::vector<Lst> lst;

    static void Describe(Keys<MsgArenaRewardList>& k);
};

/// "match_reward": reading a granted prize queues its credits.
struct MsgArenaReward : MsgBase {
    int gameId = 0, userId = 0, reason = 0;
    std::vector<MsgGiftItem> reward;

    static void Describe(Keys<MsgArenaReward>& k);
};

/// "match_result"
struct MsgArenaMatchResult : MsgBase {
    int gameId = 0, roomId = 0, rank = 0, score = 0;
    int vipAdd = 0, weaponAdd = 0, artifactAdd = 0;  ///< bonuses in percent
    int totalScore = 0, topScore = 0;
    int reason = -1;  ///< -1 and 0 are a normal end

    static void Describe(Keys<MsgArenaMatchResult>& k);
};

/// "tlmt_task_ready", "tlmt_task_start", "tlmt_task_finish": a match's timed task.
struct MsgArenaTlmtTask : MsgBase {
    int gameId = 0;
    std::string action;  ///< "ready", "start" or "finish"
    int taskId = 0;
    int score = 0;     ///< the prize; 0 at the finish means that the task failed
    int timeLong = 0;  ///< seconds

    static void Describe(Keys<MsgArenaTlmtTask>& k);
};

}  // namespace reef
