// Hands the red dots' counts to their model.

#include "player/records/red_dots.h"

#include "net/handler.h"
#include "net/messages/account.h"
#include "net/net_center.h"
#include "ui/red_dots/game_notify.h"

namespace reef::Handler {
namespace {

// A plain function, so that the listener looks the model up through Inst() when a message arrives.
void OnMsgGameNotify(const MsgGameNotify& msg) { GameNotify::Inst().OnMsgGameNotify(msg); }

void OnMsgGameNotifyUpdate(const MsgGameNotifyReport& msg) { GameNotify::Inst().OnMsgGameNotifyUpdate(msg); }

}  // namespace

REEF_HANDLERS(InitRedDots) {
    // The update message carries MsgGameNotify, while the report message below carries
    // MsgGameNotifyReport and feeds the model's update method.
    NetCenter::Listen(Messages::module_tip_update, &OnMsgGameNotify);
    NetCenter::Listen(Messages::module_tip_report, &OnMsgGameNotifyUpdate);
}

}  // namespace reef::Handler
