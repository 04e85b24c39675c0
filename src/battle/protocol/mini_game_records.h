#pragma once

#include <map>
#include <optional>
#include <vector>

#include "net/record.h"

namespace reef {

/// "miniGame_info": where the boss-card game stands.
struct MsgMiniGameInfo : MsgBase {
    int level = 0, cardNum = 0, multi = 0, roomId = 0;
    std::vector<int> allMiniGameSids;
    std::map<int, int> cardDic;  ///< this room's id to its cards

    static void Describe(Keys<MsgMiniGameInfo>& k);
};

/// "mini_game_start"
struct MsgMiniGameStart : MsgBase {
    int gameId = 0, seatId = 0, reason = 0, cardId = 0, multi = 0;
    std::optional<std::vector<int>> reward;   ///< of card 8101
    std::optional<std::vector<int>> reward1;  ///< of card 8201, like reward2
    int reward2 = 0;

    static void Describe(Keys<MsgMiniGameStart>& k);
};

/// One spin.
struct MsgMiniGameSpin : MsgBase {
    int gameId = 0, seatId = 0, reason = 0, reward = 0;
    int64_t win = 0, totalWin = 0;

    static void Describe(Keys<MsgMiniGameSpin>& k);
};

/// One pick of a card.
struct MsgMiniGameDraw : MsgMiniGameSpin {
    int isEnd = 0, loc = 0;

    static void Describe(Keys<MsgMiniGameDraw>& k);
};

}  // namespace reef
