#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/protocol/game.h"
#include "battle/protocol/table_records.h"
#include "net/record.h"

namespace reef {

/// "add_group": more fish for the schedule.
struct MsgAddGroup : MsgBase {
    struct Group {
        std::string grpId;  ///< its track
        float enT = 0;      ///< seconds after the table's start
        int fStartId = 0;   ///< fish id of the track's first row

        static void Describe(Keys<Group>& k);
    };

    int gameId = 0;
    std::vector<Group> groups;

    static void Describe(Keys<MsgAddGroup>& k);
};

/// "gchg": a seat has changed its multiple.
struct MsgGchg : MsgBase {
    int gameId = 0;
    int gLv = 0;     ///< the new weapon id
    int reason = 0;  ///< refused when above 0
    int seatId = Game::seatId;

    static void Describe(Keys<MsgGchg>& k);
};

/// "gup": a seat has unlocked its next multiple.
struct MsgWeaponUpgrade : MsgBase {
    using Gain = MsgTableInfo::GunUp::Prst;
    using Consume = MsgTableInfo::GunUp::Csm;

    /// The step after this one. Unlike in the snapshot, its cost and its present stand directly in it.
    struct Next {
        using Csm = Consume;
        using Prst = Gain;

        int gLv = 0;
        Csm csm;
        Prst prst;

        static void Describe(Keys<Next>& k);
    };

    int gameId = 0, gLv = 0, reason = 0, userId = 0;
    int seatId = Game::seatId;
    Shared<Gain> gain;
    Shared<Consume> consume;
    Shared<Next> next;

    static void Describe(Keys<MsgWeaponUpgrade>& k);
};

/// "chgGunCrg", "game_chgGunCrg": a change of cannon skin, at a table and in the lobby.
struct MsgChangeGun : MsgBase {
    int gameId = 0, userId = 0, reason = 0, seatId = 0, crgId = 0;
    std::optional<std::vector<int>> activeGuns;  ///< the server does not send it

    static void Describe(Keys<MsgChangeGun>& k);
};

/// "lottery_task": a seat's draw in the bonus lottery.
struct MsgLotteryTask : MsgBase {
    struct Reward {
        int level = 0;  ///< the grade, from 0
        std::string prize;

        static void Describe(Keys<Reward>& k);
    };

    int gameId = 0, userId = 0, seatId = 0, reason = 0;
    Shared<Reward> reward;

    static void Describe(Keys<MsgLotteryTask>& k);
};

struct MsgLotteryReward : MsgLotteryTask {};

struct MsgGameLotteryShow : MsgBase {
    int code = 0, userId = 0, gameId = 0;

    static void Describe(Keys<MsgGameLotteryShow>& k);
};

struct MsgMbPrmtUse : MsgBase {
    int userId = 0, gameId = 0, code = 0, remain = 0;

    static void Describe(Keys<MsgMbPrmtUse>& k);
};

struct MsgChatEmoji : MsgBase {
    int gameId = 0, seatId = 0;
    std::string msg;

    static void Describe(Keys<MsgChatEmoji>& k);
};

/// "table_chat"
struct MsgTableChat : MsgChatEmoji {
    int isFace = 0;  ///< above 0, `msg` is the number of an emoji

    static void Describe(Keys<MsgTableChat>& k);
};

/// "table_smile": an interaction that one seat sends to another.
struct MsgTableSmile : MsgBase {
    int gameId = 0, smileId = 0, seatId = 0, toSeatId = 0, code = 0;
    std::string str;  ///< text key of a refusal
    int fromCharm = 0, toCharm = 0, fromAdd = 0, toAdd = 0;

    static void Describe(Keys<MsgTableSmile>& k);
};

/// "cmptt_task_ready", "cmptt_task_start", "cmptt_task_rank", "cmptt_task_finish": the table's catch race.
struct MsgTreasureTask : MsgBase {
    struct Ranks {
        int uid = 0;
        OrderedMap<std::string, int> catchDic;

        static void Describe(Keys<Ranks>& k);
    };

    std::string action;
    int gameId = 0, taskId = 0, timeLong = 0;
    OrderedMap<int, Ranks> ranks;
    OrderedMap<std::string, int> reward;

    static void Describe(Keys<MsgTreasureTask>& k);
};

}  // namespace reef
