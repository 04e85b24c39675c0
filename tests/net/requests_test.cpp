/*
 * Checks the exact text of the requests the client builds and which command they travel under.
 * NetFixture collects what is sent, and the builders take their ids from Global, Me and Game, so a
 * test sets those before it builds. The constructor puts the player in the lobby and Sit() puts
 * them at a table, which changes the envelope and, for some requests, the command. Sent() cuts the
 * collected requests down to the parts that differ.
 */
#include <gmock/gmock.h>

#include "battle/protocol/game.h"
#include "core/global.h"
#include "engine/base/error.h"
#include "engine/base/members.h"
#include "net/net_sender.h"
#include "net/requests/account.h"
#include "net/requests/activities.h"
#include "net/requests/arena.h"
#include "net/requests/bag.h"
#include "net/requests/battle_events.h"
#include "net/requests/cannon.h"
#include "net/requests/skills.h"
#include "net/requests/store.h"
#include "net/requests/table.h"
#include "player/me.h"
#include "tests/support/net_fixture.h"

namespace reef {
namespace {

using namespace NetSender;

class Requests : public testing::Test {
protected:
    /// In the lobby, wherever an earlier test in the process sat.
    Requests() {
        // This id and the table id in Sit() do not fit into a signed 32-bit int, so a narrowed one
        // would show in the text.
        Me::userId = 5'000'000'001;
        Global::clientId = "c";
        Game::Release();
    }

    static void Sit() {
        Game::roomId = 280011;
        Game::tableId = 2'800'110'001;
        Game::seatId = 3;
    }

    /// What was sent, without the ids that never change: "cmd{the other params}".
    std::string Sent() {
        // The requests are joined without a separator. Taking them empties the fixture's list, so
        // the next call shows just the newer ones.
        std::string text;
        for (const Json& request : net.Sent()) {
            Json params = request.At("params");
            for (const char* id : {"userId", "gameId", "clientId", "tableId"}) params.Remove(id);
            text += request.String("cmd") + params.Dump();
        }
        return text;
    }

    NetFixture net;
};

TEST_F(Requests, TheEnvelopeCarriesTheCurrentIdsInOrder) {
    Sit();
    // Even at a table this request carries game 9999 and no room, while the two below take game 28
    // from room 280011.
    GetMenuList();
    SendChatMsg("\"鱼\"");
    // The seat given here wins over the 3 from Sit().
    Send(WrapTableMsgWithSeat("robot", "go", -1));
    const std::string ids = R"("userId":5000000001,"gameId":28,"clientId":"c","roomId":280011,"tableId":2800110001,)";
    EXPECT_THAT(net.SentBodies(),
                testing::ElementsAre(
                    R"({"cmd":"menu_list","params":{"action":"","userId":5000000001,"gameId":9999,"clientId":"c"}})",
                    R"({"cmd":"table_chat","params":{)" + ids + R"("seatId":3,"msg":"\"鱼\"","isFace":0}})",
                    R"({"cmd":"robot","params":{"action":"go",)" + ids + R"("seatId":-1}})"));
}

TEST_F(Requests, BadPairsAreRefused) {
    // The envelope fills in userId itself, so a caller may not give it as a pair.
    EXPECT_THROW(SendFishMsg("game", "x", {{"userId", 1}}), Error);
    EXPECT_THROW(WrapFishMsg("game", "x").SetPairs(Json::Array({1, 2})), Error);
    EXPECT_THROW(WrapFishMsg("game", "x").SetPairs(Json::Array({"a", nullptr})), Error);
    // A list of odd length is dropped whole without a throw, so not even its complete first pair
    // is sent. With kNoAction the action is left out.
    Send(WrapFishMsg("game", kNoAction).SetPairs(Json::Array({"a", 1, "b"})).SetPairs(Json::Array({"c", true})));
    EXPECT_EQ(Sent(), R"(game{"c":true})");
}

TEST_F(Requests, ScriptsBuildRequestsFromTheirOwnValues) {
    // Looks the function up by name, as a script would, so the arguments arrive as Values and have
    // to be converted.
    const auto call = [](std::string_view function, const Value::List& arguments) {
        return Classes::FindNamespace("NetSender")->FindMethod(function)->Call(nullptr, arguments);
    };
    call("SendHallMsg", {"bare"});
    call("SendFishMsg",
         {"game", "x", Value::List{"ids", std::vector{1, 2}, "by", std::map<std::string, bool>{{"a", true}}}});
    const Value request = call("WrapFishMsg", {"game", "y"});
    Described::Of(request).Call("SetParam", Value::List{"ratio", 0.5});
    // A key and its value may also come as one list.
    Described::Of(request).Call("SetParam", Value::List{Value(Value::List{"name", "n"})});
    call("Send", {request});
    EXPECT_EQ(Sent(),
              R"(bare{}game{"action":"x","ids":[1,2],"by":{"a":true}}game{"action":"y","ratio":0.5,"name":"n"})");
}

TEST_F(Requests, TheRouteFollowsWhereThePlayerIs) {
    const auto send = [this] {
        ChangeWeapon(7);
        MonopolyGetTaskReward();
        GetStartHatch(1, 13732);
        const std::vector<Json> sent = net.Sent();
        return fmt::format("{} {} {}", sent.at(0).String("cmd"), sent.at(1).String("cmd"),
                           sent.at(2).At("params").Int("is_in_table"));
    };
    EXPECT_EQ(send(), "game game 0");
    Sit();
    // A seat alone moves ChangeWeapon() to the table command; the other two change once playing is
    // set as well.
    EXPECT_EQ(send(), "table_call2 game 0");
    Game::playing = true;
    EXPECT_EQ(send(), "table_call2 table_call2 1");
}

TEST_F(Requests, BuildersMakeTheirFewDecisions) {
    Sit();
    // An empty text means that the builder sends nothing.
    for (const auto& [build, expected] : std::vector<std::pair<void (*)(), std::string>>{
             {[] { QuickStart(0); }, R"(game{"action":"quick_start"})"},
             {[] { QuickStart(28002); }, R"(game{"action":"quick_start","roomId":28002})"},
             {[] { BagUseLaserBox("jiguangbaoxiang3", 1); },
              R"(game{"action":"user_laser_box","itemId":1,"boxType":"laser3"})"},
             {[] { BagUseLaserBox("other", 1); }, R"(game{"action":"user_laser_box","itemId":1,"boxType":""})"},
             {[] { MonopolyGetTaskReward(""); }, R"(game{"action":"monopoly_quest_task_reward","quest_task_id":""})"},
             {[] { GrowthBigGiftGet(12, 2); },
              R"(game{"action":"grow_up_fund_get_reward","drawType":1,"growRewardType":2,"wpId":"12"})"},
             {RequestStoreConfig, R"(game{"action":"prod_list","is_new":1}game{"action":"get_gift_store_shelves"})"},
             {[] {
                  // The last argument, seat 2, takes the place of the player's own seat 3. The
                  // float 0.1f has to be written as 0.1, without the extra digits it gains as a
                  // double.
                  DrillExplode({4, 5}, 0.1f, 0.5f, 6, 7, 2);
              },
              R"(table_call{"action":"skill","roomId":280011,"seatId":2,"subAction":"drill_explode","skillId":7,)"
              R"("drill_fishId":6,"fIds":[4,5],"loc":[0.1,0.5]})"},
             {[] { SbombLocs({}, 7, -5); },
              R"(table_call2{"action":"sbomb_locs","roomId":280011,"seatId":3,"locs":[]})"},
             {[] { FireVerify(2101, 0.5f, 0.25f, 9); },
              R"(fire_verify{"seatId":3,"weaponId":2101,"x":0.5,"y":0.25,"bulletId":9})"},
             {[] { CatchVerify2(9, 2101, 40, 0.5f, 1.5f); },
              R"(catch_verify2{"seatId":3,"bulletId":9,"weaponId":2101,"fishId":40,"dirx":0.5,"diry":1.5})"},
             {[] { OrderTransaction(""); }, ""},
             {[] { LaserHitFish(1); }, ""},
             {ArenaQuickStart, ""}}) {
        build();
        EXPECT_EQ(Sent(), expected);
    }
}

}  // namespace
}  // namespace reef
