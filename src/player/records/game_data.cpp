/*
 * Maps the "game_data" reply onto MsgGameData, key by key. GData::Describe runs its helpers in
 * turn over the same "gdata" object, and a helper that steps into a nested object steps back out
 * before it returns. Plain keys are declared straight onto fields, while values that need a
 * condition, a member name or a fallback are filled by callbacks given to Then and declared as
 * Computed. The outer record adds one step that depends on gameId, and that step also copies a
 * switch into the shared Me state.
 */
#include "player/records/game_data.h"

#include "core/global.h"
#include "engine/base/error.h"
#include "player/me.h"
#include "player/records/vip.h"

namespace reef {
namespace {

using GData = MsgGameData::GData;

void DescribeProgress(Keys<GData>& k) {
    REEF_OPTIONAL(exp, level, gunLevel, master_point, isNewWeaponForgeOpen, gunCrgId, is_new_cannon, dressWing);
    k.Optional("new_exp", REEF_FIELD(newExp));
    k.Optional("new_level", REEF_FIELD(newLevel));
    k.Optional("new_total_exp", REEF_FIELD(newTotalExp));
    k.Optional("rareGunIds", REEF_FIELD(rareGunLists));
    k.Optional("rareGunLevelInfo", REEF_FIELD(rareGunDict));
    REEF_OPTIONAL(auto_fire_end_ts, mrx_audio, lotteryFishNum, lotteryPool, isShowLotteryPool, bigNianType, show_chat,
                  canChatWithFriends, nowServerTime);
}

void DescribeItems(Keys<GData>& k) {
    REEF_OPTIONAL(present_limit_items, tradeStatus, artifact, artifact_detail);
    k.Optional("sell_items", REEF_FIELD(sellLists));
    // "artifact" is declared above for the field of that name as well, so one key feeds both
    // lists.
    k.Optional("artifact", REEF_FIELD(curUseArtifact));
    // No key is read here: the Then step of MsgGameData sets it, because it depends on gameId,
    // which lies outside gdata.
    k.Computed(REEF_FIELD(laserSaleStatus));
    REEF_OPTIONAL(betTimes, unLockMap, gain, artifactAddUp, pieceCnt, pieceAddUp, defFood, isShowMap, foods,
                  card_book_icon, card_book_season_open, is_show_cardbook_reward_in_lottery_task, conch_lottery_icon);
}

// Runs on the object under "newRechargeGiftInfo". It tests isNewRechargeOpen, so that key has to
// be declared before this step. With the offer closed or "res" null, the end time stays 0 and the
// list stays empty.
void ReadRechargeTiers(GData& data, const Json& offer) {
    if (!offer.IsObject()) Fail("\"newRechargeGiftInfo\" is no object");
    if (!data.isNewRechargeOpen || offer.Get("res").IsNull()) return;
    data.newRechargeGiftEndtime = offer.Long("end_ts");
    // The product id is the member's name and not a field of the tier: "res" holding {"p1":
    // {"buy_count": 2, "wing": 5}} gives one entry with productId "p1", buy_count 2 and wingId 5.
    for (const auto& [productId, tier] : offer.At("res").Members()) {
        data.newRechargeGiftInfos.push_back(ReadValue<GData::NewRechargeGiftInfo>(tier));
        data.newRechargeGiftInfos.back().productId = productId;
    }
}

void DescribeOffers(Keys<GData>& k) {
    REEF_OPTIONAL(penny, QV28T000102_bought, memCard, memberCardAddRatio, isNewStoreOpen, isNewRechargeOpen,
                  firstRechargeBuyTimes, firstRecharge, isConchStore, isShowGrowUPFund);
    k.Optional("penny_type", REEF_FIELD(pennyType));
    k.Optional("baicaishen_new_user_end_time", REEF_FIELD(investNewUserEndTS));
    k.Optional("card_book_send_card_info", REEF_FIELD(shopSendCardInfo));
    k.Optional("luck_roulette_pids", REEF_FIELD(lucky_wheel_shop_info));
    k.InOptional("newRechargeGiftInfo");
    k.Then(ReadRechargeTiers);
    k.Computed(REEF_FIELD(newRechargeGiftEndtime));
    k.Computed(REEF_FIELD(newRechargeGiftInfos));
    k.InOptional("pairs_of_month_card");
    k.Required("is_open", REEF_FIELD(month_card_open));
    REEF_REQUIRED(month_card_big, month_card_small);
    // Back to gdata itself; without this the helpers that follow would look for their keys inside
    // the month card object.
    k.In("");
}

void DescribeAccount(Keys<GData>& k) {
    REEF_OPTIONAL(checkIn, show_video_name, isNewYearCheckInOpen, activityCheckin, achievement_open, isRewardedWeekGift,
                  canGetComeBackReward, newUser3GiftDays, hasGotEveryDayReward);
    // The number 1 alone switches it on; 0 or 2 gives false.
    k.Then([](GData& data, const Json& object) { data.show_ad_video = object.Int("show_ad_video") == 1; });
    k.Computed(REEF_FIELD(show_ad_video));
    k.Optional("high_vip_come_back_info", REEF_FIELD(highVipBack));
    REEF_OPTIONAL(openUserUpgrade, login_auth_tip, recharge_auth_tip, game_adult, new_certification,
                  certificationStatus, authType, login_out_show);
}

// The text "null" in place of a step leaves the step at 0, which skips the guide, and keeps the
// preset chips and diamonds.
void ReadForcedGuide(GData& data, const Json& object) {
    if (object.String("is_need_new_user_guide_v3") == "null") return;
    data.is_need_new_user_guide_v3 = object.Int("is_need_new_user_guide_v3");
    const Json assets = object.Get("new_user_guide_asset_info");
    if (!assets.IsNull() && !assets.IsObject()) Fail("\"new_user_guide_asset_info\" is no object");
    // Null or an empty object keeps the presets of 4000 chips and 0 diamonds. A filled one
    // replaces both, so {"chip": 5000, "diamond": 10} gives 5000 and 10.
    if (assets.Size() == 0) return;
    data.new_user_guide_chip = assets.Long("chip");
    data.new_user_guide_diamond = assets.Long("diamond");
}

void DescribeGuides(Keys<GData>& k) {
    k.Then(ReadForcedGuide);
    k.Computed(REEF_FIELD(is_need_new_user_guide_v3));
    k.Computed(REEF_FIELD(new_user_guide_chip));
    k.Computed(REEF_FIELD(new_user_guide_diamond));
    REEF_OPTIONAL(is_user_guide_fast_forward, isNeedNewUserGuide, is_need_new_user_guide, is_need_lottery_guide,
                  isShowGuideFlow, novice_activity_flag, userGuideStep);
    k.InOptional("room_user_guide_steps");
    // The keys in this object lack the FireCount ending of their fields, so they are spelled out
    // instead of going through the macro.
    k.Optional("DockFreeNewbieTask", REEF_FIELD(DockFreeNewbieTaskFireCount));
    k.Optional("DockFreePearlGift", REEF_FIELD(DockFreePearlGiftFireCount));
    k.Optional("DockFreeAchievement", REEF_FIELD(DockFreeAchievementFireCount));
    k.Optional("DockFreeSeason", REEF_FIELD(DockFreeSeasonFireCount));
    k.Optional("DockFreeAutoFire", REEF_FIELD(DockFreeAutoFireFireCount));
    k.In("");
}

void DescribeLobby(Keys<GData>& k) {
    REEF_OPTIONAL(isnewshare, BIShareState, shareInfo, sharePointIds, jjjShare, signShare, newshareCount,
                  curDayShareCount, is_video_share_open, video_share_type, wx_share_multi_boss, wx_share_multi_caishen);
    REEF_OPTIONAL(menuWords, autoHallNotice, show_troy, isShowTravel, isShowTravelAll, push, gzh, hw_customer_service,
                  newVersionNotify, hasLoginFromMyCollectGames, cake_blessing_type, show_zhounianqing_gunlv,
                  isShowCmtbMatch, limitTimeInfo, headUrl, fishFirst, unionId, newFreeGold, lastlogin, nslogin,
                  luckyTurntableTimes);
    k.Optional("live", REEF_FIELD(is_show_live));
}

}  // namespace

REEF_REPLY("game_data", MsgGameData);

void GData::FirstRecharge::Describe(Keys<FirstRecharge>& k) { REEF_OPTIONAL(isFirstRecharged, reward); }

void GData::NewRechargeGiftInfo::Describe(Keys<NewRechargeGiftInfo>& k) {
    k.Computed(REEF_FIELD(productId));
    REEF_OPTIONAL(buy_count);
    k.Optional("wing", REEF_FIELD(wingId));
}

void GData::ShareInfo::Describe(Keys<ShareInfo>& k) {
    REEF_OPTIONAL(cj, dns, dnsup, dtfx, fxzl, hdfx, hfs, hyyq, jjc, xns);
}

void GData::MenuWords::Describe(Keys<MenuWords>& k) { REEF_OPTIONAL(communicate, cs, cstype, huanqu); }

void GData::SharePointIds::Describe(Keys<SharePointIds>& k) {
    REEF_OPTIONAL(cjfx, djfx, hbfx, hdfx, hyyq, hyzh, jjj, jjjgg, scfx, scgg, sign, signgg, sjfx, sjgg, sscs, sslx,
                  table);
}

void GData::LimitTimeInfo::Describe(Keys<LimitTimeInfo>& k) { REEF_OPTIONAL(startTime, endTime); }

void GData::ShareConfig::Describe(Keys<ShareConfig>& k) { REEF_OPTIONAL(code, count, needShareGroup); }

void GData::CardBookSendCardInfo::Describe(Keys<CardBookSendCardInfo>& k) {
    REEF_OPTIONAL(send_open_state);
    k.Required("product_descs", REEF_FIELD(productDescs));
}

void GData::Describe(Keys<GData>& k) {
    DescribeProgress(k);
    DescribeItems(k);
    DescribeOffers(k);
    DescribeAccount(k);
    DescribeGuides(k);
    DescribeLobby(k);
}

void MsgGameData::Describe(Keys<MsgGameData>& k) {
    REEF_OPTIONAL(gameId, userId);
    REEF_REQUIRED(gdata);
    k.Then([](MsgGameData& msg, const Json& result) {
        // A reply for a game other than the current one leaves Me::laserSaleStatus as it was and
        // its own flag false. Without the test, whichever reply came last would decide the shared
        // value.
        if (msg.gameId != Global::gameId) return;
        Me::laserSaleStatus = msg.gdata.laserSaleStatus = result.At("gdata").Bool("laserSaleStatus");
    });
}

}  // namespace reef
