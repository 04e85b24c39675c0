/*
 * Keeps the count of cards, the started game and the presses that still wait for the server.
 * SpendCard takes a card ahead of the answer; MiniGameStart then settles that press, or
 * RestoreCard gives the card back. SetMiniGameInfo replaces the count and forgets the waiting
 * presses, so a RestoreCard right after it adds nothing.
 */
#include "activities/chance/mini_game.h"

#include <algorithm>

#include "battle/protocol/game.h"
#include "battle/protocol/mini_game_records.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "engine/base/expose.h"

namespace reef::MiniGame {
namespace {

int startsAwaited = 0;  ///< presses whose answer has not come

}  // namespace

void SetMiniGameInfo(const MsgMiniGameInfo& msg) {
    level = msg.level;
    cardNum = msg.cardNum;
    multi = msg.multi;
    cardDic = msg.cardDic;
    roomId = msg.roomId;
    startsAwaited = 0;
    EventCenter::Trigger(Events::GET_MINI_GAME_DATA, {false});
}

void MiniGameStart(const MsgMiniGameStart& msg) {
    if (msg.seatId != Game::seatId || msg.reason != 0) return;
    startsAwaited = std::max(startsAwaited - 1, 0);
    // The press is settled above even when the card is of neither kind; the game's fields then
    // stay as they were.
    if (msg.cardId != mId1 && msg.cardId != mId2) return;
    cardId = msg.cardId;
    multi = msg.multi;
    reward1 = (cardId == mId1 ? msg.reward : msg.reward1).value_or(std::vector<int>{});
    if (cardId == mId2) reward2 = msg.reward2;
}

void SpendCard() {
    --cardNum;
    ++startsAwaited;
}

void RestoreCard() {
    if (startsAwaited == 0) return;
    --startsAwaited;
    ++cardNum;
    EventCenter::Trigger(Events::GET_MINI_GAME_DATA, {true});
}

REEF_EXPOSE(MiniGame, s) { REEF_VARIABLES(cardNum, cardDic, roomId, cardId, multi, reward1); }

}  // namespace reef::MiniGame
