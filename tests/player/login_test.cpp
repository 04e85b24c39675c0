/*
 * Plays the replies of a login, and later notices and changes, and checks the models they fill and
 * the requests they set off; other tests parse single records without a connection. The login is
 * played as user_info, the data of games 28 and 9999, and room_list. The models are static and
 * outlive a test, so a test must set the fields whose starting value it relies on.
 */
#include "player/records/login.h"

#include <gmock/gmock.h>

#include "battle/protocol/player_info.h"
#include "config/game_config.h"
#include "core/global.h"
#include "core/utils/server_clock.h"
#include "engine/base/settings.h"
#include "engine/io/prefs.h"
#include "net/handler.h"
#include "net/routing.h"
#include "player/bag.h"
#include "player/hall.h"
#include "player/handler_state.h"
#include "player/me.h"
#include "player/records/game_data.h"
#include "player/records/ranking.h"
#include "player/records/vip.h"
#include "player/room_list.h"
#include "player/wallet.h"
#include "player/weapon.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class LoginReplies : public ClientFixture {
protected:
    /// Each as "action" or "action:config type".
    std::vector<std::string> SentActions() {
        std::vector<std::string> actions;
        for (const Json& request : net.Sent()) {
            const Json params = request.At("params");
            const std::string type = params.String("config_type");
            actions.push_back(params.String("action") + (type.empty() ? "" : ":" + type));
        }
        return actions;
    }
};

// Wraps the payload under "result", where ReadMessage looks for it, so a record can be parsed on
// its own.
template <class Record>
Record Read(std::string_view result) {
    return ReadMessage<Record>(Json::Object({{"result", Json::Parse(result)}}));
}

MsgGameData::GData ReadGameData(std::string_view gdata) {
    return Read<MsgGameData>(fmt::format(R"({{"gameId": 28, "gdata": {}}})", gdata)).gdata;
}

TEST_F(LoginReplies, FillTheModelsAskForTheRestAndFinish) {
    Hear({"user_info", "evt_get_hall_gamedata_sucess", "noble_gift_buy", "login_finish"});
    // The text in menuWords ends with this contact, where JSON's \n is the same line break. It is
    // cut off there, which leaves "call us ".
    Settings::Set("support.contact", "a\nb");
    const char* const userInfo = R"({"userId": 20002, "udata": {"name": "阿珊", "chip": 5000000000, "diamond": 30,
        "coupon": 4, "medal": 9, "vipInfo": {"level": 3}, "memberInfo": {"isMember": 1, "remainDays": 30},
        "weekMemberInfo": {}}})";
    net.Reply("user_info", userInfo);
    net.Reply("game", R"({"action": "data", "gameId": 28, "gdata": {"exp": 120, "level": 4, "gunLevel": 2105,
        "isNewWeaponForgeOpen": 1, "gunCrgId": 2, "rareGunLevelInfo": {"109": 1}, "live": 1, "laserSaleStatus": true,
        "show_troy": false, "nowServerTime": 1700000000}})");
    // laserSaleStatus is taken from the reply of game 9999 and not from that of 28, which has it
    // set already.
    EXPECT_FALSE(Me::laserSaleStatus);
    net.Reply("game", R"({"action": "data", "gameId": 9999, "gdata": {"show_troy": 1, "tradeStatus": 1,
        "laserSaleStatus": true, "menuWords": {"communicate": "call us a\nb"}}})");
    net.Reply("room_list", R"({"rooms": [{"rid": 28001}, {"rid": 28002, "gLv": 2114, "min_chip": 3000}]})");

    EXPECT_EQ(Me::userId, 20002);
    EXPECT_EQ(Me::name, "阿珊");
    EXPECT_EQ(HandlerPlayerProperty::Inst().gold, 5'000'000'000);
    // The medal count is the reply's "coupon", 4, not its "medal", 9.
    EXPECT_THAT((std::vector{Me::medal, Me::vipLevel, Me::exp, Me::level, Me::weaponId}),
                ElementsAre(4, 3, 120, 4, 2105));
    EXPECT_EQ(Me::communicate, "call us ");
    EXPECT_TRUE(Me::laserSaleStatus && Hall::show_troy && Hall::is_show_live && Bag::tradeStatus);
    EXPECT_EQ(PlayerInfo::WeaponInfo::maxWeaponId, 2157);
    EXPECT_THAT(Weapon::rareGunDict, ElementsAre(Pair("109", 1)));
    EXPECT_THAT(Handler::gameType, ElementsAre(Pair("scope", "hall28"), Pair("scope2", "hall")));
    // The clock is in milliseconds while nowServerTime is in seconds. Dividing by a million leaves
    // steps of 1000 seconds, so the time the test itself takes does not matter.
    EXPECT_EQ(Utils::GetServerNowTime() / 1'000'000, 1'700'000);
    EXPECT_EQ(RoomList::GetRoomInfo(28002)->minGold, 3000);
    EXPECT_THAT(SentActions(),
                ElementsAre("get_pairs_of_month_card_info", "get_new_user_3day_gift_info", "get_game_config:vip_desc",
                            "get_game_config:display_gun_crg", "get_game_config:display_wing",
                            "get_game_config:big_nian", "update_wing_info", "personalize_push"));
    // noble_gift_buy and login_finish are raised by a later update, so they are missing until Run.
    EXPECT_THAT(heard, ElementsAre("user_info", "evt_get_hall_gamedata_sucess"));
    Run(0.25f);
    EXPECT_THAT(heard, ElementsAre("user_info", "evt_get_hall_gamedata_sucess", "noble_gift_buy", "login_finish"));

    net.Reply("user_info", userInfo);
    EXPECT_THAT(net.Sent(), IsEmpty()) << "the month card's days are as before";
    net.Reply("room_list", R"({"rooms": [{"rid": 28001}]})");
    EXPECT_FALSE(RoomList::GetRoomInfo(28002));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LoginReplies, ASecondStartAddsNoListener) {
    // Compares the count of each key with its earlier value rather than expecting one, since
    // game_data has two listeners of its own.
    const auto counts = [] {
        std::map<std::string, int> byKey;
        for (const auto& key : NetCenter::ListenedKeys()) byKey[key] = NetCenter::ListenerCount(key);
        return byKey;
    };
    const auto before = counts();
    Handler::Init();
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(before.at("game_data"), 2);
}

TEST_F(LoginReplies, ConfigurationsGoByTheirType) {
    net.Reply("game_get_game_config", R"({"config_type": "vip_desc", "config": {"2": "two"}})");
    // The list 3, 1 comes out as 1, 3. The unknown type after it is passed over without an error.
    net.Reply("game_get_game_config", R"({"config_type": "display_gun_crg_new", "config": [3, 1]})");
    net.Reply("game_get_game_config", R"({"config_type": "other", "config": 5})");
    EXPECT_THAT(GameConfig::vipConfig, ElementsAre(Pair(2, "two")));
    EXPECT_THAT(*GameConfig::gunConfig, ElementsAre(1, 3));
    EXPECT_THAT(errors, IsEmpty());
    // The description loses its first and last characters, 送 before the name and 个 after the
    // number.
    const auto boss = Read<MsgGameConfig>(R"({"config_type": "big_nian", "config": {"1": [{"desc": "送激光A*3个"}]}})");
    EXPECT_EQ(boss.nianRewards->at("1").at(0).desc, "激光A*3");
}

TEST_F(LoginReplies, ANoticeOfChangesAsksForEachAgain) {
    net.Reply("update_notify", R"({"changes": ["item", "item", "udata", "other", "gdata", "message"]})");
    // Repeats are not merged: "item" twice asks twice. "other" asks for nothing.
    EXPECT_THAT(net.SentKeys(), ElementsAre("item/list", "item/list", "user_info", "game/data", "message/list"));
}

TEST_F(LoginReplies, ANewerChangeDiscardsADelayedOne) {
    Me::gold = Me::charm = Me::exp = 0;  // an earlier login in the process filled them
    Me::level = 1;
    Me::diamond = 8;
    // Due after 2 seconds, but the next change is received later and due after 1, so this one is
    // dropped whole: applied at second 2, it would set gold back to 1 and charm to 1.
    net.Reply("chg", R"({"userId": 10001, "delay": 2, "ud": {"chip": 1, "charm": 1}})");
    // A negative balance is not taken over, so diamond stays 8.
    net.Reply("chg", R"({"userId": 10001, "delay": 1, "ud": {"chip": 800, "diamond": -1}, "gd": {"exp": 5}})");
    net.Reply("chg", R"({"userId": 10002, "ud": {"chip": 3}})");
    Run(0.75f);
    EXPECT_EQ(Me::gold, 0);
    Run(2);
    EXPECT_THAT((std::vector<int64_t>{Me::gold, Me::diamond, Me::charm, Me::exp, Me::level}),
                ElementsAre(800, 8, 0, 5, 1));
}

TEST(Logout, ForgetsTheLoginButNotTheBalances) {
    Me::userId = Me::gold = 7;
    Global::token = "secret";
    Prefs::SetString("login_token", "secret");
    // The stored token must go as well as the one in memory, or a later start would still find it.
    // The balance keeps its 7.
    Me::ForceLogout();
    EXPECT_EQ(Me::userId, 0);
    EXPECT_EQ(Me::gold, 7);
    EXPECT_EQ(Global::token, "");
    EXPECT_FALSE(Prefs::HasKey("login_token"));
    EXPECT_EQ(Prefs::GetInt("disable_auto_login"), 1);
}

TEST(GameData, SomeKeysGateOthers) {
    // The text "null" for the guide key makes the gold 4000 and overrides the 1 in the asset info.
    // Without that key, and with no chip in the info, it is 0.
    EXPECT_EQ(ReadGameData(R"({"is_need_new_user_guide_v3": "null", "new_user_guide_asset_info": {"chip": 1}})")
                  .new_user_guide_chip,
              4000);
    EXPECT_EQ(ReadGameData(R"({"new_user_guide_asset_info": {"diamond": 1}})").new_user_guide_chip, 0);
    EXPECT_FALSE(ReadGameData(R"({"show_ad_video": 2})").show_ad_video);
    for (const char* bad : {R"({"pairs_of_month_card": {"is_open": true}})", R"({"newRechargeGiftInfo": 5})",
                            R"({"newRechargeGiftInfo": "tiers"})", R"({"new_user_guide_asset_info": 4000})",
                            R"({"new_user_guide_asset_info": "chip"})"}) {
        EXPECT_ANY_THROW(ReadGameData(bad)) << bad;
    }

    // The tiers are taken in when isNewRechargeOpen is set; alone they are ignored. The first is
    // b, although a sorts before it.
    const std::string tiers = R"("newRechargeGiftInfo": {"end_ts": 9, "res": {"b": {"wing": 3901}, "a": {}}})";
    EXPECT_THAT(ReadGameData("{" + tiers + "}").newRechargeGiftInfos, IsEmpty());
    const auto open =
        ReadGameData("{" + tiers + R"(, "isNewRechargeOpen": 1, "room_user_guide_steps": {"DockFreeSeason": 3}})");
    EXPECT_EQ(open.newRechargeGiftInfos.at(0).productId, "b");
    EXPECT_EQ(open.newRechargeGiftEndtime, 9);
    EXPECT_EQ(open.DockFreeSeasonFireCount, 3);
}

TEST(GameData, EachDayOfTheVipReturnShowsItsCrystalsAsOne) {
    Json days, rewards;
    for (int day = 1; day <= 7; ++day) {
        days.Set(std::to_string(day), Json::Object());
        rewards.Set(std::to_string(day), Json::Parse(R"([{"name": "item:13112", "count": 2},
            {"name": "user:chip", "count": 500}, {"name": "item:13114", "count": 1}])"));
    }
    const auto read = [&] { return ReadValue<HighVipBack>(Json::Object({{"days", days}, {"rewards", rewards}})); };
    using testing::FieldsAre;
    // The crystals 3112 and 3114 of a day come out as one 3511 with count 2, not 3, and the gold
    // follows.
    EXPECT_THAT(read().rewards.at(7), ElementsAre(FieldsAre(3511, 2), FieldsAre(101, 500)));
    // The lambda holds days by reference, so the second call sees six days and must fail: a gap in
    // the week is not filled.
    days.Remove("4");
    EXPECT_ANY_THROW(read());
}

TEST(Ranking, KeepsItsCardsUnderFixedNames) {
    const auto ranking = Read<MsgLobbyRanking>(R"({"tabs": [{"type": {"rankValueIcon": "i"}, "myself": {"score": 12},
        "rankDatas": [{"rank": 2, "detail": {"rankValue": "1万"}}]}]})");
    const auto& tab = ranking.tabs.at(0);
    // typeName is present even when the reply lacks it, and below a numeric score becomes text.
    // The cards sit in maps under the fixed keys "myself" and "detail".
    EXPECT_THAT(tab.type, ElementsAre(Pair("rankValueIcon", "i"), Pair("typeName", "")));
    EXPECT_EQ(tab.myself.at("myself").score, "12");
    EXPECT_EQ(tab.rankDatas.at(0).detail.at("detail").rankValue, "1万");
}

TEST(Ranking, WantsEveryPartOfATabAndOfARankedPlayer) {
    // Empty objects pass, so each case below fails through the one part it leaves out or gives the
    // wrong JSON type.
    const std::string kWhole = R"({"type": {}, "myself": {}, "rankDatas": [{"detail": {}}]})";
    EXPECT_NO_THROW(Read<MsgLobbyRanking>(R"({"tabs": [)" + kWhole + "]}"));
    for (const std::string_view tab : {
             R"({"myself": {}, "rankDatas": []})",
             R"({"type": {}, "rankDatas": []})",
             R"({"type": {}, "myself": {}})",
             R"({"type": "gold", "myself": {}, "rankDatas": []})",
             R"({"type": {}, "myself": 3, "rankDatas": []})",
             R"({"type": {}, "myself": {}, "rankDatas": {}})",
             R"({"type": {}, "myself": {}, "rankDatas": [{"rank": 1}]})",
             R"({"type": {}, "myself": {}, "rankDatas": [{"detail": []}]})",
         })
        EXPECT_ANY_THROW(Read<MsgLobbyRanking>(R"({"tabs": [)" + std::string(tab) + "]}")) << tab;
    EXPECT_ANY_THROW(Read<MsgLobbyRanking>(R"({"gameId": 9999})"));
}

}  // namespace
}  // namespace reef
