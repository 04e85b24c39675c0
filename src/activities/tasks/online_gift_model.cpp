#include "activities/tasks/online_gift_model.h"

#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "net/handler.h"
#include "net/net_sender.h"
#include "player/reward_readers.h"
#include "ui/notices/message_tip.h"
#include "ui/rewards/game_reward.h"

namespace reef {
namespace OnlineGiftModel {

void HandleOnlineGiftMessage(const Json& reply) {
    constexpr int kTooEarly = -2;
    const Json result = reply.At("result");
    const int code = result.Int("code");
    if (code == kTooEarly) return MessageTip::Inst()->Show(Config::Str("string_freeguide003"));

    const Json listed = result.Get("reward_items");
    const bool wasClaimed = !result.Bool("isEnter");
    auto next = listed.IsNull() ? std::vector<MsgCommonItem>{} : Rewards::Items<>(listed);
    RewardTS = result.Long("reward_ts");
    ErrorCode = code;

    // The answer to a claim names the next gift; what was paid is the one announced before.
    const auto paid = std::exchange(RewardItems, std::move(next));
    if (wasClaimed && !paid.empty()) {
        std::vector<MsgGiftItem> gifts;
        for (const MsgCommonItem& item : paid) gifts.emplace_back(item.itemId, item.itemCount);
        GameReward::ShowReward(gifts);
    }
    EventCenter::Trigger(HasReward() ? Events::EVT_ONLINE_GIFT_UPDATE : Events::EVT_ONLINE_GIFT_OVER);
}

void SendGetRewardMessage() { NetSender::SendTableMsg("game", "new_user_get_online_gift_reward"); }

}  // namespace OnlineGiftModel

namespace Handler {

static void OnHandleOnlineGiftMessage(const Json& reply) { OnlineGiftModel::HandleOnlineGiftMessage(reply); }

REEF_HANDLERS(InitOnlineGift) { NetCenter::Listen("game_room_user_online_gift_info", &OnHandleOnlineGiftMessage); }

}  // namespace Handler
}  // namespace reef
