/*
 * Asks the server about the gift, claims it and fetches the marquee's lines, each with a request
 * whose reply comes back to a listener here. The replies to the two queries fill the namespace's
 * shared variables and then raise EVT_REFRESH_THREE_DAY_UI, on which the window redraws itself. A
 * claim changes none of those variables itself: it credits the gifts and asks for the state again.
 */
#include "activities/tasks/three_day_gift_model.h"

#include "config/constants.h"
#include "config/texts.h"
#include "core/events/event_center.h"
#include "engine/base/checked.h"
#include "engine/base/expose.h"
#include "engine/text/regex.h"
#include "net/net_center.h"
#include "net/net_sender.h"
#include "player/reward_ids.h"
#include "player/reward_readers.h"
#include "ui/rewards/game_reward.h"

namespace reef::ThreeDayGiftModel {
namespace {

void OnActInfoBack(const Json& reply) {
    const Json result = reply.At("result");
    const bool isOpen = result.Int("code") == 0;
    if (isOpen) {
        // The server counts days from 0, so its 0 becomes day 1. The sum is made in 64 bits so
        // that it cannot overflow before it is narrowed.
        reward_day = NarrowToInt(int64_t{result.Int("reward_day")} + 1);
        isEndorse = result.Int("show_type") == 1;
        isRewardGeted = result.Int("today_state") == 1;
    }
    // When the gift is closed the other variables keep their last values; the refresh is raised
    // either way.
    canShow = isOpen;
    EventCenter::Trigger(ThreeDayGiftConst::EVT_REFRESH_THREE_DAY_UI);
}

void OnRewardInfoBack(const Json& reply) {
    const Json result = reply.At("result");
    // A refused claim ends here, with nothing credited or shown and no new request.
    if (!Rewards::IsGranted(result)) return;
    auto gifts = Rewards::Gifts<Handler::GetItemIdInClient>(result.At("rewards"));
    const auto bonus = Rewards::Bonus(result);
    Rewards::Credit(gifts);
    GameReward::ShowReward(gifts, bonus ? std::optional(*bonus) : std::nullopt);
    // The reply to this sets isRewardGeted, which switches the window from the claim button to the
    // next-day one.
    ReqActInfo();
}

LedItem ReadLine(const Json& win) {
    std::string reward = win.String("reward_name");
    // A name such as "50万金币" yields the captured "50", which is put into the game's own text;
    // other names pass through unchanged.
    if (const auto gold = Regex(R"((\d+)万金币)").Match(reward)) {
        reward = Config::StrFormat("string_Xwanjinbi", gold->at(1));
    }
    const char* line = win.Int("show_type") == 1 ? "string_nvshenbaoxiang" : "string_kaifubaoxiang";
    return {Config::StrFormat(line, win.String("user_name"), reward)};
}

void OnLedInfoBack(const Json& reply) {
    // A reply replaces the queue, so lines that the marquee has not shown yet are dropped.
    ledItems.clear();
    for (const Json& win : reply.At("result").At("msgs").Elements()) ledItems.push_back(ReadLine(win));
    EventCenter::Trigger(ThreeDayGiftConst::EVT_REFRESH_THREE_DAY_UI);
}

void Request(std::string_view action) {
    // Listening starts before the message leaves, so a caller need not have called Init for the
    // reply to be heard.
    Init();
    NetSender::SendFishMsg("game", action);
}

}  // namespace

void Init() {
    // Listening again would move these behind the hot-update module's listeners.
    static bool isListening = false;
    if (std::exchange(isListening, true)) return;
    NetCenter::Listen(ThreeDayGiftConst::MSG_ON_ACT_INFO_BACK, &OnActInfoBack);
    NetCenter::Listen(ThreeDayGiftConst::MSG_ON_REWARD_INFO_BACK, &OnRewardInfoBack);
    NetCenter::Listen(ThreeDayGiftConst::MSG_ON_LED_INFO_BACK, &OnLedInfoBack);
}

void ReqActInfo() { Request("get_new_user_3day_gift_info"); }
void ReqGetReward() { Request("get_new_user_3day_gift_reward"); }
void ReqLedInfo() { Request("get_new_user_3day_gift_leds"); }

REEF_EXPOSE(ThreeDayGiftConst, s) {
    using namespace ThreeDayGiftConst;
    s.Property(
        "MSG_ON_REWARD_INFO_BACK", +[] { return MSG_ON_REWARD_INFO_BACK; });
    s.Property(
        "MSG_ON_ACT_INFO_BACK", +[] { return MSG_ON_ACT_INFO_BACK; });
    s.Property(
        "MSG_ON_LED_INFO_BACK", +[] { return MSG_ON_LED_INFO_BACK; });
    s.Property(
        "EVT_REFRESH_THREE_DAY_UI", +[] { return EVT_REFRESH_THREE_DAY_UI; });
}

REEF_EXPOSE(ThreeDayGiftModel, s) { REEF_VARIABLES(canShow, isRewardGeted); }

}  // namespace reef::ThreeDayGiftModel
