#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/record.h"

namespace reef {

/// What the happy event's answers share.
struct HappyReply : MsgBase {
    std::string action, subAction;
    int userId = 0, code = 0;
    int mine_bonus = 0;  ///< the player's bonus points

    static void Describe(Keys<HappyReply>& k);
};

struct MsgHappyRandomRewards : HappyReply {
    std::string name;
    int count = 0;

    static void Describe(Keys<MsgHappyRandomRewards>& k);
};

struct MsgHappyScratchOff : HappyReply {
    int remain = 0, bonus = 0;

    static void Describe(Keys<MsgHappyScratchOff>& k);
};

/// An amount put into the shared pool.
struct MsgHappyAleatory : HappyReply {
    int cathectic = 0, allCathectic = 0;  ///< the player's share, and everybody's
    int gameId = 0, use = 0, remain = 0;

    static void Describe(Keys<MsgHappyAleatory>& k);
};

/// The pool and its past rounds.
struct MsgHappyAleatoryContract : HappyReply {
    struct RecordObj {
        int curRound = 0, winerJoinTimes = 0, state = 0;
        std::string userWinName;

        static void Describe(Keys<RecordObj>& k);
    };

    int actState = 0, cathectic = 0, allCathectic = 0, curRound = 0;
    std::optional<std::vector<RecordObj>> record;

    static void Describe(Keys<MsgHappyAleatoryContract>& k);
};

/// The score by its sources.
struct MsgHappyGetHappyScore : MsgBase {
    std::string action;
    int userId = 0, code = 0;
    OrderedMap<std::string, int> catchDict, arenaDict, treasureDict, otherDict;

    static void Describe(Keys<MsgHappyGetHappyScore>& k);
};

/// The event's state, read from a whole message or from a bare info object.
struct MsgHappyTycoon : MsgBase {
    struct InfoObject {
        struct ItemListObj {
            std::string name;
            int stock = 0, cost = 0;

            static void Describe(Keys<ItemListObj>& k);
        };

        int start_time = 0, end_time = 0, mine_bonus = 0;
        OrderedMap<std::string, int> random_reward, scratch_off, aleatorycontract;
        std::optional<std::vector<ItemListObj>> huanqu_list;  ///< goods to exchange; absent rather than empty

        static void Describe(Keys<InfoObject>& k);
    };

    InfoObject info;
    std::string action;
    int userId = 0, code = 0;

    static void Describe(Keys<MsgHappyTycoon>& k);
};

}  // namespace reef
