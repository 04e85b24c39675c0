/*
 * Declares the replies of the table tournament, one struct for each command, which its static
 * Describe fills from JSON. The initial values stand until a key is read. Row types shared with
 * the table snapshot come from MsgTableInfo, so the two stay in step.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/protocol/table_records.h"
#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "cmTbMatch_countDownStart"
struct MsgRoomTournamentCountDownStart : MsgBase {
    // Names the match configuration, while the end of the countdown names the game; seconds is the
    // one field that both declare.
    int matchConfId = 0, seconds = 0;

    static void Describe(Keys<MsgRoomTournamentCountDownStart>& k);
};

/// "cmTbMatch_countDownEnd"
struct MsgRoomTournamentCountDownEnd : MsgBase {
    int gameId = 0, seconds = 0;

    static void Describe(Keys<MsgRoomTournamentCountDownEnd>& k);
};

/// "cmTbMatch_start"
struct MsgRoomTournamentStart : MsgBase {
    int gameId = 0, timeLong = 0;
    std::string matchId;

    static void Describe(Keys<MsgRoomTournamentStart>& k);
};

/// "cmTbMatch_score"
struct MsgRoomTournamentScore : MsgBase {
    int gameId = 0, userId = 0, rank = 0, score = 0;

    static void Describe(Keys<MsgRoomTournamentScore>& k);
};

/// "cmTbMatch_rank"
struct MsgRoomTournamentRank : MsgBase {
    struct UpdateRMRank {
        // Filled from the row's keys "0", "1" and "2", in this order.
        int index = 0, rank = 0, score = 0;

        static void Describe(Keys<UpdateRMRank>& k);
    };

    int gameId = 0, len = 0, loc = 0;
    // Comes under the key "ranks"; the final standings use "rankList" for rows of another type.
    std::vector<UpdateRMRank> rankList;

    static void Describe(Keys<MsgRoomTournamentRank>& k);
};

/// A row of the final standings.
struct RMRankData {
    int rank = 0;
    // Text, while myId is a number, so the two cannot be compared without a conversion.
    std::string id;
    int score = 0, myId = 0;

    static void Describe(Keys<RMRankData>& k);
};

/// "cmTbMatch_end"
struct MsgRoomTournamentEnd : MsgBase {
    int gameId = 0, score = 0, tableRank = 0, rank = 0;
    std::string nextTime;
    std::vector<RMRankData> rankList;

    static void Describe(Keys<MsgRoomTournamentEnd>& k);
};

/// "cmTbMatch_reward": reading an own prize queues its credits.
struct MsgRoomTournamentReward : MsgBase {
    // Whether the prize is credited is not decided from these fields: Rewards::CreditIfGranted
    // gets the raw reply along with the gifts.
    int gameId = 0, userId = 0, code = 0;
    // Names are resolved to item ids during reading, so gold and diamonds stand here as ordinary
    // items.
    std::vector<MsgGiftItem> msgGiftItems;

    static void Describe(Keys<MsgRoomTournamentReward>& k);
};

/// "cmtbMatch_info": the tournament at this table.
struct MsgRoomMatchInfo : MsgBase {
    using RankData = MsgTableInfo::CTTableMatch::RankData;

    // The same keys as in CTTableMatch but with other initial values: state starts at -2 instead
    // of -10, and timerLeft at 0 instead of -10. A test for "nothing read yet" must not mix them
    // up.
    int matchConfId = 0, state = -2, timerLeft = 0;
    std::string matchId;
    std::vector<RankData> tableRkList;

    static void Describe(Keys<MsgRoomMatchInfo>& k);
};

/// When a room's tournament runs.
struct MsgLobbyMatchInfoData {
    // Becomes the key in MsgLobbyMatchInfo::info, so a schedule may list each room just once; a
    // repeat makes the reading fail.
    int rid = 0;
    int64_t start = 0, end = 0;

    static void Describe(Keys<MsgLobbyMatchInfoData>& k);
};

/// "cmtb_match_info"
struct MsgLobbyMatchInfo : MsgBase {
    bool isRtMatchOpen = false;
    int bigPrizeTask = 0;
    OrderedMap<int, MsgLobbyMatchInfoData> info;  ///< by room id

    static void Describe(Keys<MsgLobbyMatchInfo>& k);
};

}  // namespace reef
