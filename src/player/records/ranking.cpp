/*
 * Reads the ranking reply from the outside in: the board, its tabs, then the ranked players and
 * the player's own place. Single objects such as `detail` and `myself` are stored as maps of one
 * entry under their own key.
 */
#include "player/records/ranking.h"

namespace reef {

using Tabs = MsgLobbyRanking::Tabs;

REEF_REPLY("fish_ranking", MsgLobbyRanking);

void Tabs::Myself::Describe(Keys<Myself>& k) { REEF_OPTIONAL(rank, score); }

void Tabs::RankDatas::Detail::Describe(Keys<Detail>& k) { REEF_OPTIONAL(name, headUrl, uLv, vipLv, rankValue); }

void Tabs::RankDatas::Describe(Keys<RankDatas>& k) {
    REEF_OPTIONAL(rank, rankPic, userId);
    // decltype takes the map type from the field, so the converter follows a change of its
    // declaration.
    k.Required("detail", REEF_FIELD(detail), [](const Json& card) {
        return decltype(detail){{"detail", ReadValue<Detail>(card)}};
    });
}

void Tabs::Describe(Keys<Tabs>& k) {
    REEF_OPTIONAL(rankId, issueNum, name);
    // Keeps two strings of the object, under the same names; its other keys are dropped.
    k.Required("type", REEF_FIELD(type), [](const Json& kind) {
        return decltype(type){{"rankValueIcon", kind.String("rankValueIcon")}, {"typeName", kind.String("typeName")}};
    });
    k.Required("myself", REEF_FIELD(myself), [](const Json& place) {
        return decltype(myself){{"myself", ReadValue<Myself>(place)}};
    });
    REEF_REQUIRED(rankDatas);
}

void MsgLobbyRanking::Describe(Keys<MsgLobbyRanking>& k) {
    REEF_OPTIONAL(gameId, userId, rankKey);
    REEF_REQUIRED(tabs);
}

}  // namespace reef
