/*
 * Binds the four mini-game replies to their records and maps their keys; a draw extends a spin,
 * and the info reply also builds a one-entry map.
 */
#include "battle/protocol/mini_game_records.h"

namespace reef {

REEF_REPLY("miniGame_info", MsgMiniGameInfo);
REEF_REPLY("mini_game_start", MsgMiniGameStart);
REEF_REPLY("miniGame_spin", MsgMiniGameSpin);
REEF_REPLY("miniGame_draw", MsgMiniGameDraw);

void MsgMiniGameInfo::Describe(Keys<MsgMiniGameInfo>& k) {
    REEF_OPTIONAL(level, cardNum, multi, roomId, allMiniGameSids);
    k.Computed(REEF_FIELD(cardDic));
    // Needs roomId and cardNum read first: room 3 with 12 cards gives {3: 12}.
    k.Then([](MsgMiniGameInfo& msg, const Json&) { msg.cardDic[msg.roomId] = msg.cardNum; });
}

void MsgMiniGameStart::Describe(Keys<MsgMiniGameStart>& k) {
    REEF_OPTIONAL(gameId, seatId, reason, cardId, multi, reward, reward1, reward2);
}

void MsgMiniGameSpin::Describe(Keys<MsgMiniGameSpin>& k) {
    REEF_OPTIONAL(gameId, seatId, reason, reward, win, totalWin);
}

void MsgMiniGameDraw::Describe(Keys<MsgMiniGameDraw>& k) {
    k.Base<MsgMiniGameSpin>();
    REEF_OPTIONAL(isEnd, loc);
}

}  // namespace reef
