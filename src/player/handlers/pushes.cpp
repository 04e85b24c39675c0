// The pushes that keep the player's state current after the login.

#include "activities/battle_events/hatch.h"
#include "activities/chance/hunt_shark_model.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "engine/anim/timers.h"
#include "guide/guide_manager.h"
#include "net/handler.h"
#include "net/net_sender.h"
#include "player/bag.h"
#include "player/hall.h"
#include "player/me.h"
#include "player/records/catalogue.h"
#include "player/records/login.h"

namespace reef::Handler {
namespace {

// Pushes either carry new values, which are applied to the player, the bag, the activities or
// another player's seat, or only name what has changed, and the client then asks for it. A change
// to the user's own data may be held back by a timer, while one for another player takes effect at
// once. Records that concern a single user are compared with Me::userId before they touch this
// player's state.
void OnMsgUpdateNotify(const MsgUpdateNotify& msg) {
    // One push can name several changes, and each sends its own request; names not listed here are
    // ignored.
    for (const std::string& change : msg.changes) {
        if (change == "udata") NetSender::SendHallMsg("user_info");
        if (change == "gdata") NetSender::SendHallMsg("game", "data");
        if (change == "item") NetSender::SendHallMsg("item", "list");
        if (change == "message") NetSender::SendHallMsg("message", "list", {{"typeid", 1}});
    }
}

void ParserChangeData(const MsgChg& change) {
    if (change.userId == Me::userId) {
        Me::ChangeData(change);
        // The two activities read the bag's new counts.
        Bag::ChangeData(change);
        ActivityHuntShark::ChangeData(change);
        Hatch::ChangeData(change);
    } else if (change.ud && Game::roomId > 0 && Game::players) {
        // Reached only inside a room with a player list. A user who has no seat there yields
        // nothing, and the change is dropped.
        if (const auto seat = Game::players->Get(change.userId)) seat->ChangeData(*change.ud);
    }
}

void OnMsgChange(const MsgChg& change) {
    // Removal comes before the delay is looked at, so an immediate change cancels a waiting one
    // too. If a change with delay 5 is followed by one with delay 0, only the second is applied;
    // otherwise the first would come later and bring back old values.
    if (change.userId == Me::userId) {
        // The values are absolute, so a newer change makes a waiting one obsolete.
        Timers::Remove(&ParserChangeData);
        // The timer is given the function itself, since that is what Remove looks for; a wrapping
        // lambda would not be found.
        if (change.delay > 0) return Timers::After(change.delay, &ParserChangeData, change);
    }
    ParserChangeData(change);
}

void OnMsgHallNotice(const MsgLobbyNotice& msg) { Hall::notice_url = msg.notice; }

void OnMsgBuyGoldAddtion(const Json& message) {
    // One message feeds both events: the ratio is taken from the raw reply, the theme's addition
    // from a record read out of the same reply.
    EventCenter::Trigger(Events::EVT_BUY_GOLD_ADDITION, {message.At("result").At("privilege_add_ratio").AsInt()});
    EventCenter::Trigger(Events::EVT_SHOP_THEME_ADDITION, {ReadMessage<MsgShopThemeAddition>(message)});
}

void OnMsgMonthMember(const MonthMemReward& msg) {
    // Without the comparison, another user's end time would replace this player's.
    if (msg.userId == Me::userId) Me::auto_fire_end_ts = msg.auto_fire_end_ts;
}

/// Reading the record has done the work; a record is read only for a listener.
void OnMsgRewardRefunded(const MsgRewardReturn&) {}

void OnMsgCommitGuideMission(const MsgGuideStep& msg) {
    if (msg.userId != Me::userId) return;
    // With an id of 0 the stored step is set back first, so SetGuideStep starts with guideStepId
    // already at 0.
    if (msg.next_mission_id == 0) GuideManager::guideStepId = 0;
    GuideManager::SetGuideStep(msg.next_mission_id);
}

}  // namespace

REEF_HANDLERS(InitMain) {
    NetCenter::Listen("update_notify", &OnMsgUpdateNotify);
    NetCenter::Listen("chg", &OnMsgChange);
    NetCenter::Listen("user_hallNotice", &OnMsgHallNotice);
    NetCenter::Listen("game_get_privilege_add_ratio_info", &OnMsgBuyGoldAddtion);
    NetCenter::Listen("game_update_auto_fire_end_ts", &OnMsgMonthMember);
    NetCenter::Listen("artifact_conch_return", &OnMsgRewardRefunded);
    NetCenter::Listen("artifact_lottery_return", &OnMsgRewardRefunded);
}

REEF_HANDLERS(InitHandlerForceGuide) { NetCenter::Listen("game_commit_user_guide_mission", &OnMsgCommitGuideMission); }

}  // namespace reef::Handler
