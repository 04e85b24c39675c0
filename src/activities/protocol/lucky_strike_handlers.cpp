// The anniversary lottery. The hot-update module hears its replies and calls these handlers.

#include "activities/chance/lucky_strike.h"
#include "activities/protocol/anniversary.h"
#include "config/texts.h"
#include "core/events/activity_events.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "core/utils/time_format.h"
#include "engine/base/expose.h"
#include "player/me.h"
#include "player/reward_lookups.h"
#include "ui/notices/message_box.h"
#include "ui/rewards/game_reward.h"

namespace reef {
namespace ActivityLuckyStrike {

// The field names are listed here and again for `RankItem`, so a field added to either struct
// needs adding to its list too.
void Item::Describe(Members<Item>& m) { REEF_FIELDS(Item, name, desc, title, icon, count); }

void RankItem::Describe(Members<RankItem>& m) {
    REEF_FIELDS(RankItem, rank, head, name, vip, score, itemIcon, itemCount);
}

// Scripts reach these page variables by name. The handlers below fill them first and trigger their
// event last, so a listener finds the new values already in place.
REEF_EXPOSE(ActivityLuckyStrike, s) { REEF_VARIABLES(actDate, canFreeDraw, waitSecond, items, myrank, ranks); }

}  // namespace ActivityLuckyStrike

namespace Handler {
namespace {

using Tier = MsgSecondAnniversaryLotteryInfo::ActivityInfo::LotteryRewardInfo;
using RankRow = MsgSecondAnniversaryLotteryRanking::RankInfo::Rank_Info;

// `key` is a text id that `Config::Str` looks up, not the words to show.
void Tell(std::string_view key) { MessageBox::Inst()->Show(Config::Str(key)); }

/// Nothing for an item that this client does not know.
std::optional<ActivityLuckyStrike::Item> PrizeOf(const Tier& tier) {
    constexpr int kDragonKingCannon = 3513;
    constexpr char kRandomArtifact[] = "随机神器";
    // A tier without an item is listed as the random artifact: one fixed entry with the same text
    // as name, description and title, and a count of 1.
    if (tier.item.empty()) return {{kRandomArtifact, kRandomArtifact, kRandomArtifact, "icon_sq_yuwangding", 1}};
    // The prize is built from the tier's first item alone; further ones play no part here.
    const auto item = Utils::GetItem(tier.item.front().name);
    if (!item) return std::nullopt;
    // The cannon has a title of its own. Any other item is titled by the tier's points, so 500
    // points give "积分-500".
    return {{.name = Config::Str(item->itemName),
             .desc = Config::Str(item->itemDesc),
             .title = item->itemId == kDragonKingCannon ? "炮台-龙王" : Format("积分-{0}", tier.points),
             .icon = item->icon,
             .count = tier.item.front().count}};
}

/// A row without a reward is listed without one, rather than cutting the list off part-way.
ActivityLuckyStrike::RankItem RankItemOf(const RankRow& row) {
    ActivityLuckyStrike::RankItem item{row.rank, row.head_url, row.user_name, row.vip_level, row.rank_score};
    // The reward is looked up by key, so an empty one has to be passed over before the two
    // lookups; icon and count then keep their defaults.
    if (!row.rank_reward.empty()) {
        item.itemIcon = Config::GetItemIcon(row.rank_reward.at("name").AsString());
        item.itemCount = row.rank_reward.at("count").AsInt();
    }
    return item;
}

void OnMsgLuckyStrikeInfo(const MsgSecondAnniversaryLotteryInfo& msg) {
    const auto& info = msg.activity_info.at("activity_info");
    ActivityLuckyStrike::actDate = Utils::Timestamp2Date(info.start_time, info.end_time);
    // State 0 means that the free draw can be taken; any other value means that it can't.
    ActivityLuckyStrike::canFreeDraw = info.lottery_count_info.at("free_lottery_states") == 0;
    ActivityLuckyStrike::waitSecond = info.lottery_count_info.at("refresh_interval");
    // Emptied first, so that a repeated reply replaces the prizes instead of adding to them.
    ActivityLuckyStrike::items.clear();
    for (const Tier& tier : info.lottery_rewards_info) {
        // A tier whose item is unknown is dropped, so `items` can be shorter than the reply's
        // list.
        if (const auto prize = PrizeOf(tier)) ActivityLuckyStrike::items.push_back(*prize);
    }
    EventCenter::Trigger(Events::REFRESH_ACTIVITY_INFO);
}

void OnMsgLuckyStrikeRank(const MsgSecondAnniversaryLotteryRanking& msg) {
    const auto& ranking = msg.rankInfo.at("rankInfo");
    // The assignment yields `myrank` itself, so `own` refers to the stored row and the lines below
    // write into it. Rank, score and reward come from the reply; picture, name and VIP level come
    // from the local player.
    auto& own = ActivityLuckyStrike::myrank = RankItemOf(ranking.my_rank_info.at("my_rank_info"));
    own.head = Me::headUrl;
    own.name = Me::name;
    own.vip = Me::vipLevel;
    ActivityLuckyStrike::ranks.clear();
    for (const RankRow& row : ranking.rank_info) ActivityLuckyStrike::ranks.push_back(RankItemOf(row));
    EventCenter::Trigger(Events::LOTTERY_RANK_INFO);
}

void OnMsgLuckyStrikeReward(const MsgSecondAnniversaryLotteryReward& msg) {
    // A drawn prize goes to the listeners as the whole message and nothing is stored here. Codes
    // -1 and -2 show a notice, and any other code passes silently.
    switch (msg.res_code) {
        case 0: return EventCenter::Trigger(Events::REFRESH_LOTTERY_RESUTL, {msg});
        case -1: return Tell("string_huodongyijieshu");
        case -2: return Tell("string_huodongweikaifang");
        default: return;
    }
}

void OnMsgBuyFishCoin(const MsgSecondAnniversaryLotteryBuyEgg& msg) {
    switch (msg.code) {
        case 0: break;
        case 1: return Tell("string_goumaishuliangcuowu");
        case 2: return Tell("string_dianquanbuzu");
        default: return;  // any other refusal paid nothing, so it neither credits nor shows a purchase
    }
    // The crystals bought are counted on the page; only a purchase that brings items as well has a popup.
    std::vector<MsgGiftItem> gifts;
    for (const auto& [itemId, count] : msg.res.rewards) gifts.emplace_back(itemId, count);
    if (!gifts.empty()) GameReward::ShowReward(gifts);
    // Sent for a paid purchase with or without a popup: an `eggCount` of 10 with no rewards skips
    // the popup and still sends 10.
    EventCenter::Trigger(Events::LOTTERY_BUY_EGG, {msg.res.eggCount});
}

}  // namespace

// The handlers sit in an unnamed namespace and none is registered with `NetCenter` here, so these
// exposed names are how outside code calls them.
REEF_EXPOSE(Handler, s) {
    REEF_FUNCTIONS(OnMsgLuckyStrikeInfo, OnMsgLuckyStrikeRank, OnMsgLuckyStrikeReward, OnMsgBuyFishCoin);
}

}  // namespace Handler
}  // namespace reef
