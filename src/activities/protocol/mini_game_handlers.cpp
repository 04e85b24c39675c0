// The games that a boss's card opens. Every seat hears of a start and an end; only the player hears the results.

#include "activities/chance/mini_game.h"
#include "battle/protocol/game.h"
#include "battle/protocol/mini_game_records.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "engine/base/expose.h"
#include "net/handler.h"

namespace reef::Handler {
namespace {

void OnMsgMiniGameInfo(const MsgMiniGameInfo& msg) { MiniGame::SetMiniGameInfo(msg); }

void OnMsgMiniGameStart(const MsgMiniGameStart& msg) {
    if (msg.reason != 0) {
        // The card was spent when it was pressed; a refusal gives it back.
        if (msg.seatId == Game::seatId) MiniGame::RestoreCard();
        return;
    }
    MiniGame::MiniGameStart(msg);
    EventCenter::Trigger(Events::START_MINI_GAME, {msg.seatId, msg.cardId});
}

// A refusal is the answer to the player's own request, and lets the window that sent it be pressed again.
void TellRefusal(int reason) { EventCenter::Trigger(Events::MINI_GAME_REFUSED, {reason}); }

void OnMsgMiniGameDraw(const MsgMiniGameDraw& msg) {
    if (msg.reason != 0) return TellRefusal(msg.reason);
    if (msg.isEnd == 1) EventCenter::Trigger(Events::MINI_GAME_END, {msg.totalWin, msg.seatId});
    if (msg.seatId != Game::seatId) return;
    EventCenter::Trigger(Events::MINI_GAME_DRAW, {msg.isEnd, msg.seatId, msg.loc, msg.win, msg.totalWin, msg.reward});
}

void OnMsgMiniGameSpin(const MsgMiniGameSpin& msg) {
    if (msg.reason != 0) return TellRefusal(msg.reason);
    EventCenter::Trigger(Events::MINI_GAME_END, {msg.totalWin, msg.seatId});
    if (msg.seatId == Game::seatId) EventCenter::Trigger(Events::MINI_SPIN_OVER, {msg.reward, msg.win, msg.totalWin});
}

}  // namespace

REEF_HANDLERS(InitMiniGame) {
    NetCenter::Listen("miniGame_info", &OnMsgMiniGameInfo);
    NetCenter::Listen("mini_game_start", &OnMsgMiniGameStart);
    NetCenter::Listen("miniGame_draw", &OnMsgMiniGameDraw);
    NetCenter::Listen("miniGame_spin", &OnMsgMiniGameSpin);
}

// Scripts may hand a reply of their own to the same handlers.
REEF_EXPOSE(Handler, s) { REEF_FUNCTIONS(OnMsgMiniGameDraw, OnMsgMiniGameSpin); }

}  // namespace reef::Handler
