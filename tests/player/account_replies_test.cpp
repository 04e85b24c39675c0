/*
 * Feeds server replies to the player's account handlers and checks the resulting state, events and
 * windows. Most tests hand JSON to net.Reply under a command name and then look at static records
 * such as Me, Weapon and Wing, or at the order of names in heard. The record tests at the end skip
 * the handlers and use Read to turn JSON straight into a message type, where unreadable input has
 * to throw.
 */
#include <functional>

#include <gmock/gmock.h>

#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/game_config.h"
#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "lobby/header/lobby_menu.h"
#include "lobby/mail/mail.h"
#include "lobby/wings/wing.h"
#include "platform/certification/certificate.h"
#include "player/handler_state.h"
#include "player/me.h"
#include "player/records/battery.h"
#include "player/records/friends.h"
#include "player/records/mail.h"
#include "player/records/union.h"
#include "player/records/wings.h"
#include "player/wallet.h"
#include "player/weapon.h"
#include "tests/support/client_fixture.h"
#include "ui/rewards/game_reward_view.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountReplies : public ClientFixture {};

template <class T>
T Read(std::string_view result) {
    // Wraps the text in the result object that messages are read from, so the tests can write the
    // inner part alone. Exceptions pass through to the caller.
    return ReadMessage<T>(Json::Object({{"result", Json::Parse(result)}}));
}

TEST_F(AccountReplies, OnlyAnAcceptedNameIsTaken) {
    Me::name = "old";
    // Both refusals carry the new name, so the name must be ignored because of the code. A reply
    // with no code at all counts as accepted.
    net.Reply("user_setName", R"({"code": 3, "name": "new"})");
    EXPECT_EQ(TakeBoxText(), Config::Str("string_zuanshibuzu"));
    net.Reply("user_setName", R"({"code": 5, "name": "new"})");
    EXPECT_EQ(TakeBoxText(), "none");
    EXPECT_EQ(Me::name, "old");
    net.Reply("user_setName", R"({"name": "new"})");
    EXPECT_EQ(Me::name, "new");
}

TEST_F(AccountReplies, AMailListOpensTheWindowOrRefreshesIt) {
    Hear({"popup_mail_view", "mail_list", "read_mail"});
    const char* list =
        R"({"action": "list", "msgs": [{"id": 7, "attachment": {"assets": [{"count": 1}, {"count": 5000000000}]}}]})";
    net.Reply("message", list);
    // The same list raises popup_mail_view while the window is closed and mail_list once it is
    // marked as open.
    Mail::isShowMailView = true;
    net.Reply("message", list);
    // Held across the next reply, whose empty list drops mail 7 from the records; the held copy of
    // the pointer keeps it readable for the checks below.
    const auto mail = Mail::GetMailInfo(7);
    net.Reply("message", R"({"action": "read", "msgs": []})");

    EXPECT_THAT(heard, ElementsAre("popup_mail_view", "mail_list", "read_mail"));
    EXPECT_FALSE(Mail::GetMailInfo(7));
    EXPECT_EQ(mail->isRead, -1);
    // The count exceeds 32 bits and must not be cut. The asset before it has no name either and
    // still keeps its place.
    EXPECT_EQ(mail->attachment.at("attachment").assets.at(1).count, 5'000'000'000);
}

TEST_F(AccountReplies, RewardsAreCreditedAndShownOnlyWhenGrantedToTheOwnUser) {
    const std::string list = R"([{"name": "user:chip", "count": 500}])";
    // The four commands carry their rewards under different keys, the first as a map from name to
    // count and the others as a list.
    const std::pair<const char*, std::string> claims[] = {
        {"message_receive", R"("rewards": {"user:chip": 500})"},
        {"user_fishExCode", R"("rwitems": )" + list},
        {"game", R"("action": "bindPhoneReward", "rwd": )" + list},
        {"get_share_info_share_complete_reward", R"("reward": )" + list}};
    // A reference to the live list, so later checks see the credits as they are added.
    auto& credits = HandlerPlayerProperty::Inst().evtLists;
    for (const auto& [cmd, rewards] : claims) {
        SCOPED_TRACE(cmd);
        net.Reply(cmd, R"({"code": 2, )" + rewards + "}");
        // User 77 is not the player. This reply and the refused one before it must neither credit
        // anything nor open the reward window.
        net.Reply(cmd, R"({"userId": 77, )" + rewards + "}");
        EXPECT_THAT(credits, IsEmpty());
        EXPECT_FALSE(World::FindComponent<GameRewardView>());
    }
    // Sent after all the refusals, because credits add up and would spoil the check for an empty
    // list. With neither code nor user id, a reply counts as granted to the player.
    for (const auto& [cmd, rewards] : claims) net.Reply(cmd, "{" + rewards + "}");
    EXPECT_EQ(credits.size(), std::size(claims));
    EXPECT_TRUE(World::FindComponent<GameRewardView>());
}

TEST_F(AccountReplies, OwnedSkinsMoveToTheFrontAndUnknownOnesAreDropped) {
    GameConfig::SetGameGunConfig({1, 2, 3, 4, 5});
    // The three lists run in parallel. Skin 7 is not in the configuration, so its level and cost
    // are dropped with it, and skin 5 must still get the third entries.
    net.Reply("game_get_new_battery_upgrade_info", R"({"ret": {"new_batterys": [3, 7, 5], "upgraded_levels": [2, 1, 1],
        "consumes": [{"item:13111": [10, 20, 30]}, {}, {}], "cur_battery": {"3": 2}}})");

    // Owned skins come first in the order of the reply, then the remaining ones in the order of
    // the configuration.
    EXPECT_THAT(*Weapon::allGunList, ElementsAre(3, 5, 1, 2, 4));
    ASSERT_EQ(Weapon::unlockGunList.size(), 2u);
    // Three costs lead from level 1 to level 4, and no costs mean that level 1 is the highest.
    // Item 13111 loses its leading 10000 and becomes 3111.
    EXPECT_EQ(Weapon::unlockGunList[0]->maxLevel, 4);
    EXPECT_EQ(Weapon::unlockGunList[0]->consumeItemId, 3111);
    EXPECT_EQ(Weapon::unlockGunList[1]->maxLevel, 1);
    EXPECT_EQ(Weapon::gunLevel, 2);
}

TEST_F(AccountReplies, TheTwoSkinCommandsDifferAtATable) {
    const auto seat = std::make_shared<PlayerInfo>();
    seat->userId = kUserId;
    seat->seatId = 2;
    // The table and the player's seat must exist before the replies, which change the skin of a
    // seated player.
    Game::players = std::make_shared<Players>();
    Game::players->PlayerEnter(seat);
    Hear({"weapon_changed", "weapon_changed_view"});

    // This command falls back to skin 1 for a skin it cannot show, but still takes over the level.
    net.Reply("chg_new_battery", R"({"userId": 10001, "seatId": 2, "batteryId": 9, "level": 3})");
    EXPECT_EQ(seat->cannonId, 1) << "skin 9 cannot be shown";
    // This one takes the skin as sent and has no level, so the 3 from the command above remains.
    net.Reply("chgGunCrg", R"({"userId": 10001, "seatId": 2, "crgId": 8})");
    EXPECT_EQ(seat->cannonId, 8);
    EXPECT_EQ(Weapon::gunLevel, 3);
    // The two commands raise the same pair of events in opposite order.
    EXPECT_THAT(heard, ElementsAre("weapon_changed_view", "weapon_changed", "weapon_changed", "weapon_changed_view"));
}

TEST_F(AccountReplies, AWingWorksWhileItIsSwitchedOnAndHasTimeLeft) {
    Clock::Simulate(1'700'000'000'000);
    Wing::SetAvailableWingIds({3901, 3902, 3903});
    // Wing 3902 is switched on with 60 seconds left and gives the speed-up. Wing 3901 has time but
    // no state, so prolong stays off until it is switched on below. Ids lose 10000 on the way in.
    net.Reply("game_update_wing_info", R"({"udata": {"wingsInfo": {"13901": 3599996400, "13902": 60, "13904": 60},
        "wing_effect_state": {"13902": 1, "13904": 1}, "have_lock": [13901, 13902]}})");
    EXPECT_TRUE(Wing::speedUp());
    EXPECT_FALSE(Wing::prolong());
    EXPECT_FALSE(Wing::furyUp()) << "it is not among the available wings";

    net.Reply("game_set_wing_state", R"({"ret": {"code": 0, "wingId": 13901, "state": 1}})");
    // Uses up the 60 seconds of 3902 exactly, which already ends its effect, while 3901 still has
    // time left.
    Clock::Advance(60);
    EXPECT_TRUE(Wing::prolong());
    EXPECT_FALSE(Wing::speedUp());

    net.Reply("game_dressWing", R"({"userId": 10001, "wingID": 13901})");
    // Another user's wing must not replace the player's own.
    net.Reply("game_dressWing", R"({"userId": 77, "wingID": 13902})");
    EXPECT_EQ(Wing::dressedWingId, 3901);
}

TEST_F(AccountReplies, TheIdentityCheckSetsTheCertificate) {
    const Json identity =
        Json::Parse(R"({"verified": true, "is_adult": true, "nextCheckTime": 300, "remaining_time": 90})");
    // The guest flag checked below is not among the JSON fields, so it has to come from the second
    // argument. The handler works within Trigger, with no frame in between.
    EventCenter::Trigger("check_useridentify_success", {identity, 1});
    EXPECT_EQ(Certificate::inst.checkInterval, 300);
    EXPECT_EQ(Certificate::leftTime, 90);
    EXPECT_TRUE(Certificate::inst.disableGuestAccount);
}

TEST_F(AccountReplies, TheMenuLosesWhatThisBuildDoesNotOffer) {
    // Both settings are made before the reply, because the list is filtered as it arrives. The
    // entries that stay keep their order.
    Global::disableCSButton = true;
    Global::platform = "ios";
    net.Reply("menu_list", R"({"menus": ["btn_mail", "btn_code", "btn_help", "btn_checkin"]})");
    EXPECT_THAT(LobbyMenu::menuLists, ElementsAre("btn_mail", "btn_checkin"));
}

TEST_F(AccountReplies, BroadcastsBecomeMarqueeTexts) {
    std::vector<std::string> shown;
    // Collects the marquee texts; the show helper empties the collection after each reply, so one
    // notice never appears in the result of the next.
    EventCenter::Listen("red_led", this, [&](const Args& args) { shown.push_back(args.String(0)); });
    const auto show = [&](const std::string& fields) {
        net.Reply("led", R"({"scope": "hall", )" + fields + "}");
        return std::exchange(shown, {});
    };
    // The middle piece has no text and must be skipped without an error.
    const std::string plain = R"("text": [{"text": "A"}, {"color": "x"}, {"text": "B"}])";

    EXPECT_THAT(show(plain), IsEmpty()) << "before the first game data";
    // The notice is meant for hall, which equals scope2 but not scope, so matching the second one
    // is enough.
    Handler::gameType = {{"scope", "hall28"}, {"scope2", "hall"}};
    EXPECT_THAT(show(plain), ElementsAre("A", "B"));
    // With a game id the pieces are joined into one text; without it they are shown one by one.
    EXPECT_THAT(show(R"("gameId": 38, )" + plain), ElementsAre("AB"));
    EXPECT_THAT(show(R"("action": "shuihuReward", "ts": "1", "text": "C")"), ElementsAre("C"));
    // A restart notice without its duration is dropped silently, and the final check makes sure
    // that no error was logged.
    EXPECT_THAT(show(R"("action": "severRestart", "params": {"startTime": "3:00"})"), IsEmpty());
    EXPECT_THAT(show(R"("action": "severRestart", "params": {"startTime": "3:00", "takeMinutes": 20})"),
                ElementsAre(testing::HasSubstr("3:00开始维护，预计需要20分钟")));
    // The gain lists an unknown kind x, which is left out, so the sentence joins just the diamonds
    // and the coins.
    EXPECT_THAT(
        show(
            R"("action": "killboss", "params": {"name": "甲", "fishId": 1101, "gain": {"dmd": 5, "x": 1, "chip": 1000}})"),
        ElementsAre(testing::HasSubstr("获得5钻石以及1000金币！")));
    EXPECT_THAT(errors, IsEmpty());
}

TEST(SocialRecords, EmptyListsAreKeptForApplicantsAndLeftOutForNotices) {
    // The empty new list gets no entry, so one key remains. The empty object in old shows the
    // default: isGiftsGot is 1 when nothing is sent.
    const auto notices = Read<MsgFriendsReadInfo>(R"({"info": {"new": [], "old": [{}]}})").info;
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices.at("old").at(0).isGiftsGot, 1);

    const auto applicants =
        Read<MsgFriendsReadApplicants>(R"({"applicants": {"new": [{"isPraised": 1}], "old": []}})").applicants;
    EXPECT_EQ(applicants.size(), 2u);
    // The reply says 1 but the record reads 0, so the value is not simply copied from the server.
    EXPECT_EQ(applicants.at("new").at(0).isPraised, 0);
}

TEST(SocialRecords, UnionTextsAreTakenApart) {
    // The fifth piece of the text, 12, becomes the member count with the limit of 50 added. In the
    // search reply below, nothing in the text supplies a union id, so it stays 0.
    EXPECT_EQ(Read<MsgUnionList>(R"({"unionInfos": [{"base": "4#reef#ann#9#12"}]})").unionList.at(0).memNum, "12/50");
    EXPECT_EQ(Read<MsgUnionSearch>(R"({"unionInfo": {"base": "4#reef#ann#9#12"}})").info.unionId, 0);

    // The messages are JSON lists packed as strings. Their first number gives the order, so the
    // one with 10 comes before the one with 30.
    const auto chat = Read<MsgUnionChat>(R"({"allMsg": ["[30, \"a\", 1, \"late\"]", "[10, \"b\", 2, \"early\"]"]})");
    EXPECT_EQ(chat.unionMsgs.at(0).content, "early");
    // The same id twice is refused, not settled by letting the second entry win.
    EXPECT_ANY_THROW(Read<MsgUnionBankInfo>(R"({"res": {"items": [{"id": 1, "count": 1}, {"id": 1, "count": 2}]}})"));
}

TEST(AccountRecords, AWingsStateComesFromTheServersStateThenFromTheLocks) {
    const auto wings = Read<MsgUserWingInfo>(
        R"({"udata": {"wingsInfo": {}, "wing_effect_state": {"13902": 1}, "have_lock": [13902, 13903]}})");
    // 13902 is in both lists: the server's state 1 wins and is stored as 2. 13903 is merely locked
    // and gets 1. The extra parentheses keep the commas of the map from splitting the macro's
    // arguments.
    EXPECT_EQ(wings.wingState, (std::map<int, int>{{3902, 2}, {3903, 1}}));
}

TEST(AccountRecords, RepliesThatCannotBeReadAreRefusedWhole) {
    const std::string owned = R"("new_batterys": [3, 5], "upgraded_levels": [1, 1], "cur_battery": {})";
    // Each entry pairs a description with a reader, so a failure names the input that was wrongly
    // accepted.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a reward name without an item id", [] { Read<MsgMailReceive>(R"({"rewards": {"bogus": 1}})"); }},
        {"an attachment without assets", [] { Read<MsgMail>(R"({"msgs": [{"attachment": {}}]})"); }},
        {"fewer levels than skins",
         [] {
             // Two skins with one level: the lists are matched by position, so a short one must be
             // refused before the second skin is read without a level.
             Read<MsgNewBatteryUpgradeInfo>(
                 R"({"ret": {"new_batterys": [3, 5], "upgraded_levels": [1], "consumes": [{}, {}], "cur_battery": {}}})");
         }},
        {"a cost that is no object",
         [&] { Read<MsgNewBatteryUpgradeInfo>(R"({"ret": {)" + owned + R"(, "consumes": [{}, 5]}})"); }},
        {"a worn skin that is no number",
         [] {
             // The worn skin is given as a key, and so as text, which has to be a number even when
             // no skins are owned.
             Read<MsgNewBatteryUpgradeInfo>(
                 R"({"ret": {"new_batterys": [], "upgraded_levels": [], "consumes": [], "cur_battery": {"x": 1}}})");
         }},
        {"an upgrade without its level", [] { Read<MsgNewBatteryUpgradeBattery>(R"({"ret": {"batteryId": 3}})"); }},
        {"a wing id that is no number",
         [] { Read<MsgUserWingInfo>(R"({"udata": {"wingsInfo": {"x": 1}, "wing_effect_state": {}}})"); }},
        {"wings without their times", [] { Read<MsgUserWingInfo>(R"({"udata": {"wing_effect_state": {}}})"); }},
        {"union rooms that are no list", [] { Read<MsgUnionRoomList>(R"({"unionRooms": {"a": 5}})"); }},
    };
    // Any exception will do. As Read then returns no message, a handler can never act on one that
    // is half filled.
    for (const auto& [what, read] : cases) EXPECT_ANY_THROW(read()) << what;
    // The counterpart to the upgrade without its level: a reply with a refusing code may leave out
    // both skin and level.
    EXPECT_NO_THROW(Read<MsgNewBatteryUpgradeBattery>(R"({"ret": {"code": 2}})")) << "a refusal names no skin";
}

}  // namespace
}  // namespace reef
