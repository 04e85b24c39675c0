// What the server brings to the player's attention: notices, the request for a rating, a competition's drops.

#include "battle/protocol/boss_event_records.h"
#include "config/item_id.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "engine/io/browser.h"
#include "lobby/notices/notice_flap_data.h"
#include "net/handler.h"
#include "platform/share/rating.h"
#include "player/me.h"
#include "player/records/rating.h"
#include "player/reward_readers.h"
#include "ui/notices/message_box.h"
#include "ui/rewards/game_reward.h"

namespace reef::Handler {
namespace {

void OnMsgFlapFaceInfo(const Json& reply) {
    const Json result = reply.At("result");
    // Only the number of notices is passed on; their contents are not read here.
    NoticeFlapData::SetNoticeInfo(result.Bool("state"), static_cast<int>(result.Get("notice_list").Size()));
}

void OnMsgRatingPopup(const MsgRatingPopup& msg) { Rating::source = static_cast<Rating::Source>(msg.source); }

void OnMsgRatingResult(const MsgRatingResult& msg) {
    // Comes before the flag is touched, so a reply about another player does not use up the
    // pending message box. The player's own reply clears the flag whatever its code, because
    // exchange is evaluated first; a second reply then shows nothing.
    if (msg.userId != Me::userId) return;
    // Feedback that the server refused is not thanked for, as though it had arrived.
    if (std::exchange(Rating::showMessageBox, false) && msg.code == 0) MessageBox::Inst()->Show("感谢您的反馈!");
}

void OnMsgRewardTuCao(const Json& reply) {
    const Json result = reply.At("result");
    // The amount is read only after the grant is confirmed, so a refusal needs no reward_chip.
    if (!Rewards::IsGranted(result)) return;
    GameReward::ShowReward({MsgGiftItem(ItemId::kGold, result.At("reward_chip").AsLong())});
}

void OnMsgUrlTuCao(const Json& reply) {
    const Json result = reply.At("result");
    const std::string url = result.Get("res").Get("url").AsString();
    // Opens the page only for code 0 with an address; in other cases nothing happens and the
    // player is not told.
    if (result.Int("code") == 0 && !url.empty()) Browser::Open(url);
}

void OnMSgCompetitionDrop(const MsgCompetitionDrop& msg) {
    // Listeners get the values by position: fish, count, name. Changing this order means changing
    // them too.
    EventCenter::Trigger(Events::SHOW_COMPETITION_DROP, {msg.FishId, msg.Count, msg.Name});
}

}  // namespace

REEF_HANDLERS(InitFlapFace) { NetCenter::Listen("game_flap_your_face", &OnMsgFlapFaceInfo); }

REEF_HANDLERS(InitRating) {
    NetCenter::Listen("game_pop_tu_cao", &OnMsgRatingPopup);
    NetCenter::Listen("game_tu_cao", &OnMsgRatingResult);
    NetCenter::Listen("game_reward_tu_cao", &OnMsgRewardTuCao);
    NetCenter::Listen("game_get_tu_cao_url", &OnMsgUrlTuCao);
}

REEF_HANDLERS(InitCompetition) { NetCenter::Listen("cmp_rank_competition_drop_info", &OnMSgCompetitionDrop); }

}  // namespace reef::Handler
