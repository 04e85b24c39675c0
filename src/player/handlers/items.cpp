// The bag's content, and the outcomes of using what is in it.

#include "player/records/items.h"

#include "config/item_id.h"
#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/global.h"
#include "engine/text/strings.h"
#include "net/handler.h"
#include "net/requests/bag.h"
#include "player/bag.h"
#include "player/me.h"
#include "player/reward_readers.h"
#include "player/wallet.h"
#include "player/weapon.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"
#include "ui/rewards/game_reward.h"

namespace reef::Handler {
namespace {

// Replies about using, splitting, combining or giving away items become messages, and those that
// bring rewards go through one routine that credits the list and then shows it. The handlers for a
// combined bomb and for a laser box also request the bag's content, since they don't change the
// bag themselves. A full item list is handed to the bag as it comes. The purchase handler is
// exposed to scripts, while the others are bound to network keys.
constexpr int kGuardianSkin = 109;
constexpr int kHornetSkin = 110;

// Takes a text's key, not the text itself. The card replies, whose wording stands in the code,
// therefore go to the tip and the box directly.
void Tell(std::string_view textKey) { MessageBox::Inst()->Show(Config::Str(textKey)); }

/// Takes a list that has been read to its end, so that a malformed one credits nothing.
void Grant(std::vector<MsgGiftItem> gifts) {
    // Crediting comes first, so the display gets the list as Credit left it.
    Rewards::Credit(gifts);
    GameReward::ShowReward(gifts);
}

void OnMsgItemList(const MsgItemList& msg) { Bag::SetBagInfo(msg); }

/// The bag's change follows as a push of its own. The give dialog hears the reason: it closes on a gift, and lets the
/// player try again after a refusal.
void OnMsgPresent(const Json& message) {
    const int reason = message.At("result").Int("reason");
    if (reason != 0) Tell("string_bag_send_refused");
    EventCenter::Trigger(Events::EVT_PRESENT_CALL_BACK, {reason});
}

void OnMsgCrystalResolve(const MsgCrystalResolve& msg) {
    if (msg.reason != 0) return Tell("string_shuijingbuzu3");
    MessageBox::Inst()->Show(Config::StrFormat("string_chenggongfenjiehuodeyuanjingshi", msg.spar));
}

void OnMsgItemFishRecycle(const Json& message) {
    const Json result = message.At("result");
    // The gain is read for code 0 alone, so a refusal need not carry one. A code outside 0 to 3
    // ends without a message.
    switch (result.Int("code")) {
        case 0: return Grant({{ItemId::kGold, result.At("gain").Long("chip"), MsgGiftItem::kNoCredit}});
        case 1: return Tell("string_daojushuliangbuzu");
        case 2: return Tell("string_daojubucunzai");
        case 3: return Tell("string_feihuishoudaoju");
    }
}

void OnSyntheticBomb(const Json& message) {
    if (message.At("result").Int("code") != 0) return Tell("string_hechengchaojihedanshibai");
    // The reply is read for its code alone, so the changed counts have to be asked for.
    NetSender::BagInfo();
    Tell("string_hechengchenggong");
}

void OnSyntheticArtifact(const Json& message) {
    // Only success is announced; other codes end silently. The code lies one level deeper than in
    // the bomb's reply, under "ret".
    if (message.At("result").At("ret").Int("code") == 0) Tell("string_zhongyuhechengleshenqi");
}

void OnMsgUserLaserBox(const MsgUserLaserBox& msg) {
    // All three must hold: success, a reply for the running game, and this action. Anything else
    // is dropped without a message, and the bag isn't requested.
    if (msg.code != 0 || msg.gameId != Global::gameId || msg.action != "user_laser_box") return;
    std::vector<MsgGiftItem> gifts;
    for (const auto& reward : msg.reward) {
        gifts.emplace_back(RewardName::MoneyOrSplit(reward.name), reward.count, MsgGiftItem::kNoCredit);
    }
    Grant(std::move(gifts));
    NetSender::BagInfo();
}

void OnMsgUseCard(const MsgBagCardUse& msg) {
    if (msg.userId != Me::userId || msg.code != 0) return MessageTip::Inst()->Show("兑换出错，如有疑问请联系客服");
    MessageBox::Inst()->Show("兑换申请成功发送，话费会在3个工作日内充到您填写的手机号码上，请您耐心等待，谢谢'");
}

void OnMsgItemOpenRandom(const Json& message) {
    // Six characters are cut from each name, the digit 1 included, so "item:13106" becomes 3106.
    constexpr size_t kPrefixLength = std::string_view("item:1").size();
    std::vector<MsgGiftItem> gifts;
    for (const std::string& name : message.At("result").At("got_list").AsList<std::string>()) {
        // A name shorter than the prefix would make substr throw; with std::min the start is at
        // most the name's length, and what is left is empty. Each name counts as one item, so a
        // name listed twice gives two entries of 1.
        gifts.emplace_back(Strings::ParseInt(name.substr(std::min(kPrefixLength, name.size()))), 1,
                           MsgGiftItem::kNoCredit);
    }
    Grant(std::move(gifts));
}

void OnMsgBatteryItemUse(const MsgBatteryItemUse& msg) {
    // No separate text exists for errors: any code but 0 is reported as a cannon the player
    // already has.
    Tell(msg.code == 0 ? "string_gongxininjiesuolecijuebanpaotai" : "string_yiyongyoujuebanpaotai");
}

void OnMsgNewBattreryLevelUp(const MsgNewBattreryLevelUp& msg) {
    if (msg.userId != Me::userId) return;
    switch (msg.code) {
        // Success is the one outcome that changes state. The dictionary is keyed by the id as
        // text, hence the conversion.
        case 0: Weapon::rareGunDict[std::to_string(msg.rareGunId)] = 1; return Tell("string_chenggongshengjiepaotai");
        // Code 1 means that another cannon must be unlocked first, and the id of the one being
        // upgraded selects the text: 109 asks for the guardian, 110 for the hornet.
        case 1:
            if (msg.rareGunId == kGuardianSkin) return Tell("string_xianjiesuoshouhuzhe");
            return Tell(msg.rareGunId == kHornetSkin ? "string_xianjiesuodahuangfeng" : "");
        case 2: return Tell("string_paotaizuidaojie");
        case 3: return Tell("string_fuwuqipeizhicuowu");
        case 4: return Tell("string_shengjidaojushuliangbuzu");
    }
}

void OnMsgUseWingBox(const Json& message) {
    Tell(message.At("result").Int("code") == 0 ? "string_chenggongshiyongchibanglihe" : "string_yijiesuogaidaoju");
}

/// No key is bound to it: scripts that buy an item call it.
void OnMsgItemBuy(const MsgBagItemBuy& msg) {
    // Copied whatever the code is, and before the event, so that listeners find the same diamonds
    // here as in Me.
    HandlerPlayerProperty::Inst().diamond = Me::diamond;
    EventCenter::Trigger(Events::EVT_BAG_ITEM_BUY, {msg.code});
}

}  // namespace

REEF_HANDLERS(InitBag) {
    NetCenter::Listen("item_list", &OnMsgItemList);
    NetCenter::Listen("game_present", &OnMsgPresent);
    NetCenter::Listen("crystalResolve", &OnMsgCrystalResolve);
    NetCenter::Listen("item_fish_recycle", &OnMsgItemFishRecycle);
    NetCenter::Listen("user_synthetic_bomb", &OnSyntheticBomb);
    NetCenter::Listen("game_artifact_piece_compose", &OnSyntheticArtifact);
    NetCenter::Listen("game_user_laser_box", &OnMsgUserLaserBox);
    NetCenter::Listen("item_fish_exchange", &OnMsgUseCard);
    NetCenter::Listen("item_openrandom", &OnMsgItemOpenRandom);
    NetCenter::Listen("game_batteryItemUse", &OnMsgBatteryItemUse);
    NetCenter::Listen("game_deal_new_battery_level_up", &OnMsgNewBattreryLevelUp);
    NetCenter::Listen("game_use_wing_box", &OnMsgUseWingBox);
}

REEF_EXPOSE(Handler, s) { s.Function("OnMsgItemBuy", &OnMsgItemBuy); }

}  // namespace reef::Handler
