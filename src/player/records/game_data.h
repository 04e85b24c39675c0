/*
 * Holds the decoded "game_data" reply: an envelope with the game and user ids around a large GData
 * body of plain values. The Describe functions bind the fields to the server's keys, and the
 * initial values stand where a field is not filled. Small nested structs mirror nested JSON
 * objects, and GData holds them mainly through Shared. A reader has to ask IsFishGame or IsHall
 * first, since one type serves both games and the body does not tell which one it belongs to.
 */
#pragma once

#include <map>

#include "net/record.h"

namespace reef {

struct HighVipBack;

/// "game_data": the player's progress and the server's switches. It comes once for the fish game and once for the
/// hall; a model takes only the keys of its own.
struct MsgGameData : MsgBase {
    static constexpr int kFishGameId = 28;
    static constexpr int kHallGameId = 9999;

    struct GData {
        using HighVipBack = reef::HighVipBack;

        struct FirstRecharge {
            bool isFirstRecharged = false;
            int reward = 0;
            static void Describe(Keys<FirstRecharge>& k);
        };

        /// One of the newcomer's recharge tiers.
        struct NewRechargeGiftInfo {
            // The name of the tier's member under "res", set after the tier itself is read.
            std::string productId;
            int buy_count = 0, wingId = 0;
            static void Describe(Keys<NewRechargeGiftInfo>& k);
        };

        struct ShareInfo {
            int cj = 0, dns = 0, dnsup = 0, dtfx = 0, fxzl = 0, hdfx = 0, hfs = 0, hyyq = 0, jjc = 0, xns = 0;
            static void Describe(Keys<ShareInfo>& k);
        };

        struct MenuWords {
            std::string communicate, cs;
            int cstype = 0, huanqu = 0;
            static void Describe(Keys<MenuWords>& k);
        };

        // Some names also occur in ShareInfo, such as hdfx and hyyq, but there they are numbers
        // and here they are text.
        struct SharePointIds {
            std::string cjfx, djfx, hbfx, hdfx, hyyq, hyzh, jjj, jjjgg, scfx, scgg, sign, signgg, sjfx, sjgg;
            std::string sscs, sslx, table;
            static void Describe(Keys<SharePointIds>& k);
        };

        // Both times stay text; this record does not parse them.
        struct LimitTimeInfo {
            std::string startTime, endTime;
            static void Describe(Keys<LimitTimeInfo>& k);
        };

        // One shape for two settings, jjjShare and signShare.
        struct ShareConfig {
            int code = 0, count = 0, needShareGroup = 0;
            static void Describe(Keys<ShareConfig>& k);
        };

        // The state may be missing, but "product_descs" is required when this object is read.
        struct CardBookSendCardInfo {
            int send_open_state = 0;
            OrderedMap<std::string, std::string> productDescs;
            static void Describe(Keys<CardBookSendCardInfo>& k);
        };

        // Progress and cannons.
        int exp = 0, level = 0, gunLevel = 0, master_point = 0, newLevel = 0;
        // Wider than exp and read from keys of their own, so a total above 2147483647 fits here
        // but not in exp.
        int64_t newExp = 0, newTotalExp = 0;
        int isNewWeaponForgeOpen = 0, gunCrgId = 0, dressWing = 0;
        std::vector<int> rareGunLists;
        std::map<std::string, int> rareGunDict;
        bool is_new_cannon = false;

        // Battle.
        int64_t auto_fire_end_ts = 0, lotteryPool = 0;
        int lotteryFishNum = 0, bigNianType = 0, show_chat = 0;
        bool mrx_audio = false, isShowLotteryPool = false, canChatWithFriends = false;
        double nowServerTime = 0;  ///< Unix seconds

        // Bag and items.
        std::vector<int> present_limit_items;
        std::map<std::string, int> sellLists;
        int tradeStatus = 0;
        // Set apart from the other keys, and only for a reply whose gameId equals Global::gameId;
        // otherwise it stays false.
        bool laserSaleStatus = false;
        // Both are filled from the one key "artifact".
        std::vector<std::string> curUseArtifact, artifact;
        OrderedMap<std::string, int> artifact_detail;

        // Shop and paid offers.
        int penny = 0, pennyType = 0, QV28T000102_bought = 0, memCard = 0, memberCardAddRatio = 0;
        int firstRechargeBuyTimes = 0, month_card_big = 0, month_card_small = 0, isConchStore = 0;
        bool isNewStoreOpen = false, isNewRechargeOpen = false, month_card_open = false, isShowGrowUPFund = false;
        // newRechargeGiftEndtime stays 0 while isNewRechargeOpen is false, even if the server
        // sends an end time.
        int64_t newRechargeGiftEndtime = 0, investNewUserEndTS = 0;
        std::vector<NewRechargeGiftInfo> newRechargeGiftInfos;
        Shared<FirstRecharge> firstRecharge;
        Shared<CardBookSendCardInfo> shopSendCardInfo;
        std::vector<std::string> lucky_wheel_shop_info;

        // Sign-in, tasks and returns.
        int checkIn = 0, activityCheckin = 0, newUser3GiftDays = 0;
        bool show_ad_video = false, isNewYearCheckInOpen = false, achievement_open = false;
        bool isRewardedWeekGift = false, canGetComeBackReward = false, hasGotEveryDayReward = false;
        std::string show_video_name;
        Shared<HighVipBack> highVipBack;

        // Certification.
        int openUserUpgrade = 0, login_auth_tip = 0, recharge_auth_tip = 0, game_adult = 0, new_certification = 0;
        int authType = 0, login_out_show = 0;
        bool certificationStatus = false;

        // Guides.
        int is_need_new_user_guide_v3 = 0;  ///< the forced guide's step; 0 skips it
        // Presets that hold when the guide is skipped or the reply brings no guide assets.
        int64_t new_user_guide_chip = 4000, new_user_guide_diamond = 0;
        bool is_user_guide_fast_forward = false, isNeedNewUserGuide = false, isShowGuideFlow = false;
        // The FireCount fields come from the nested "room_user_guide_steps" object.
        int DockFreeNewbieTaskFireCount = 0, DockFreePearlGiftFireCount = 0, DockFreeAchievementFireCount = 0;
        int DockFreeSeasonFireCount = 0, DockFreeAutoFireFireCount = 0;
        int is_need_new_user_guide = 0, is_need_lottery_guide = 0, novice_activity_flag = 0, userGuideStep = 0;

        // Sharing.
        bool isnewshare = false;
        int BIShareState = 0, newshareCount = 0, is_video_share_open = 0, video_share_type = 0;
        int wx_share_multi_boss = 0, wx_share_multi_caishen = 0;
        // Text despite its name, so it has to be parsed before amounts are compared.
        std::string curDayShareCount;
        Shared<ShareInfo> shareInfo;
        Shared<SharePointIds> sharePointIds;
        Shared<ShareConfig> jjjShare, signShare;

        // Lobby and hall.
        Shared<MenuWords> menuWords;
        Shared<LimitTimeInfo> limitTimeInfo;
        bool show_troy = false, hasLoginFromMyCollectGames = false;
        int autoHallNotice = 0, is_show_live = 0, isShowTravel = 0, isShowTravelAll = 0, push = 0, gzh = 0;
        int hw_customer_service = 0, show_zhounianqing_gunlv = 0, isShowCmtbMatch = 0, fishFirst = 0, unionId = 0;
        int newFreeGold = 0, nslogin = 0, luckyTurntableTimes = 0;
        std::string newVersionNotify, cake_blessing_type, headUrl, lastlogin;

        // Map, artifacts and card book.
        int betTimes = 0, unLockMap = 0, gain = 0, artifactAddUp = 0, pieceCnt = 0, pieceAddUp = 0, defFood = 0;
        int isShowMap = 0, card_book_icon = 0, card_book_season_open = 0, conch_lottery_icon = 0;
        // Starts at 1 while its neighbours start at 0, so it is on until the server sends another
        // value.
        int is_show_cardbook_reward_in_lottery_task = 1;
        OrderedMap<std::string, int> foods;

        static void Describe(Keys<GData>& k);
    };

    // Neither this nor IsHall holds for a record that has not been read yet, as gameId starts at
    // 0.
    bool IsFishGame() const { return gameId == kFishGameId; }
    bool IsHall() const { return gameId == kHallGameId; }

    int gameId = 0, userId = 0;
    GData gdata;

    static void Describe(Keys<MsgGameData>& k);
};

}  // namespace reef
