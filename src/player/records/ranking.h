/*
 * Lays out the ranking reply as a tree: the message holds tabs, and a tab holds the ranked rows
 * plus the player's own entry. Each level has its own Describe, which names that level's fields to
 * the reader. Rows sit in a vector, so their position is the order in which they came, whatever
 * their rank field says.
 */
#pragma once

#include "net/record.h"

namespace reef {

/// "fish_ranking": the lobby's ranking board, in the server's order.
struct MsgLobbyRanking : MsgBase {
    struct Tabs {
        struct Myself {
            int rank = 0;
            // Text, unlike the rank beside it, so it can't be compared as a number without
            // parsing.
            std::string score;
            static void Describe(Keys<Myself>& k);
        };

        struct RankDatas {
            struct Detail {
                std::string name, headUrl;
                int uLv = 0, vipLv = 0;
                std::string rankValue;
                static void Describe(Keys<Detail>& k);
            };

            int rank = 0;
            std::string rankPic;
            int userId = 0;
            OrderedMap<std::string, Detail> detail;  ///< the one entry "detail"
            static void Describe(Keys<RankDatas>& k);
        };

        std::string rankId, issueNum, name;
        OrderedMap<std::string, std::string> type;  ///< "rankValueIcon" and "typeName"
        OrderedMap<std::string, Myself> myself;     ///< the one entry "myself"
        std::vector<RankDatas> rankDatas;
        static void Describe(Keys<Tabs>& k);
    };

    int gameId = 0, userId = 0;
    std::string rankKey;
    std::vector<Tabs> tabs;
    static void Describe(Keys<MsgLobbyRanking>& k);
};

}  // namespace reef
