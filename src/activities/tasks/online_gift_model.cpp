#include "activities/tasks/online_gift_model.h"

#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/logging.h"
#include "engine/base/expose.h"
#include "net/handler.h"
#include "net/net_sender.h"
#include "player/reward_readers.h"
#include "ui/notices/message_tip.h"
#include "ui/rewards/game_reward.h"

namespace reef {
namespace OnlineGiftModel {

namespace {

constexpr int kAnnounced = 0, kTooEarly = -2;

/// A name that names no item is left out, rather than shown as an item of id 0.
std::vector<MsgCommonItem> ReadItems(const Json& listed) {
    if (listed.IsNull()) return {};
    std::vector<MsgCommonItem> items = Rewards::Items<>(listed);
    std::erase_if(items, [](const MsgCommonItem& item) { return item.itemId == 0; });
    return items;
}

}  // namespace

void HandleOnlineGiftMessage(const Json& reply) {
    const Json result = reply.At("result");
    const int code = result.Int("code");
    if (code == kTooEarly) return MessageTip::Inst()->Show(Config::Str("string_freeguide003"));

    const bool wasClaimed = !result.Bool("isEnter");
    // The answer to a claim that the server refused for any other reason pays nothing and announces nothing new.
    if (wasClaimed && code != kAnnounced && code != kLastGift && code != kNoGift) {
        return GameLogger::LogWarningFormat("The online gift was refused with code {0}", code);
    }
    auto next = ReadItems(result.Get("reward_items"));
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

REEF_EXPOSE(OnlineGiftModel, s) { REEF_FUNCTIONS(HasReward, LastReward, SendGetRewardMessage); }

}  // namespace OnlineGiftModel

namespace Handler {

static void OnHandleOnlineGiftMessage(const Json& reply) { OnlineGiftModel::HandleOnlineGiftMessage(reply); }

REEF_HANDLERS(InitOnlineGift) { NetCenter::Listen("game_room_user_online_gift_info", &OnHandleOnlineGiftMessage); }

}  // namespace Handler
}  // namespace reef
