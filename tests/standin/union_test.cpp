#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/text/strings.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

// The same number names the wallet's gold and the item moved in and out of the bank.
constexpr int kGold = 101;

class StandInUnion : public StandInTest {
protected:
    StandInUnion() { SetRules("standin.robots=0\nstandin.schedule=none"); }

    // Joins a new player and sets the gold to an exact sum, so that later balances can be worked
    // out. The doubled braces are the formatter's way to write one: 500 gives {"gold": 500}. Tests
    // hold the returned reference while further guests join.
    TestClient& Guest(int64_t gold) {
        TestClient& client = Join();
        Change(client.userId, fmt::format(R"({{"gold": {}}})", gold));
        return client;
    }

    /// The reply's "result", with its routing key being "fish_" and the action.
    static Json Ask(TestClient& client, std::string_view action, Json params = Json::Object()) {
        client.Ask("fish", action, std::move(params));
        return client.TakeOne(fmt::format("fish_{}", action));
    }

    // For requests whose code is all that matters. The reply is taken from the queue with it, so
    // it cannot be mistaken for the answer to a later request.
    static int Code(TestClient& client, std::string_view action, Json params = Json::Object()) {
        return Ask(client, action, std::move(params)).Int("code");
    }

    // The password is left out altogether when empty, as the requests that work without one do not
    // carry the field.
    static Json Move(int item, int64_t count, std::string_view pwd = "") {
        Json params = Json::Object({{"id", item}, {"count", count}});
        if (!pwd.empty()) params.Set("pwd", pwd);
        return params;
    }

    /// Everything the server keeps on disk, as one text.
    std::string Kept() {
        // Reads each file below the data directory as raw bytes, so a search covers whatever the
        // server writes there, in any format. An empty file adds nothing.
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir))
            if (entry.is_regular_file()) {
                std::ifstream file(entry.path(), std::ios::binary);
                all += (std::ostringstream() << file.rdbuf()).str();
            }
        return all;
    }
};

TEST_F(StandInUnion, AFounderPaysAndOthersJoinChatAndLeave) {
    TestClient& poor = Guest(1'000);
    EXPECT_EQ(Code(poor, "union_create", Json::Object({{"name", "Reef"}})), 2) << "no money";
    EXPECT_EQ(PlayerOf(poor.userId).Count(kGold), 1'000);

    TestClient& founder = Guest(500'000);
    // A '#' separates the fields of a union's base text, so within a name it would shift all that
    // follow. The empty and the overlong name get the same code.
    for (const char* name : {"", "Split#Name", "A name far too long for any union's banner"})
        EXPECT_EQ(Code(founder, "union_create", Json::Object({{"name", name}})), 6) << name;
    const Json made = Ask(founder, "union_create", Json::Object({{"name", "Coral Crew"}, {"sig", "We fish at dawn"}}));
    ASSERT_EQ(made.Int("code"), 0);
    const int id = made.Int("unionId");
    // Founding costs 200,000, taken once: the three refused names before it cost nothing.
    EXPECT_EQ(PlayerOf(founder.userId).Count(kGold), 300'000);
    EXPECT_EQ(Code(founder, "union_create", Json::Object({{"name", "Second"}})), 3) << "twice";
    // This player could not pay either, but the answer is 6 and not 2, so the name is tested
    // before the money.
    EXPECT_EQ(Code(poor, "union_create", Json::Object({{"name", "Coral Crew"}})), 6) << "a name taken";

    const Json list = Ask(poor, "union_list");
    ASSERT_EQ(list.At("unionInfos").Size(), 1);
    // The base text starts with the id and the name, parted by '#'.
    EXPECT_THAT(list.At("unionInfos").At(0).String("base"), testing::StartsWith(fmt::format("{}#Coral Crew#", id)));

    EXPECT_EQ(Code(poor, "union_apply", Json::Object({{"unionId", id + 7}})), 4);
    EXPECT_EQ(Code(poor, "union_apply", Json::Object({{"unionId", id}})), 0);
    // Code 3 is for a player who is in a union already, whether they try to found one or to join.
    EXPECT_EQ(Code(poor, "union_apply", Json::Object({{"unionId", id}})), 3) << "twice";

    const Json chat = Ask(poor, "union_chat", Json::Object({{"content", "hello"}}));
    EXPECT_EQ(chat.Int("code"), 0);
    // One message and no more: joining leaves no line in the chat.
    EXPECT_EQ(chat.At("allMsg").Size(), 1);
    EXPECT_EQ(Code(poor, "union_chat", Json::Object({{"content", ""}})), 6);

    const Json info = Ask(founder, "union_unionInfo");
    EXPECT_EQ(info.At("membersInfo").Size(), 2);
    EXPECT_TRUE(info.Bool("ownBank"));
    // The fifth field of the base text is the number of members, the founder and the one who
    // joined.
    EXPECT_EQ(Strings::Split(info.String("unionBaseInfo"), '#').at(4), "2");

    EXPECT_EQ(Code(founder, "union_quit"), 14) << "the chairman stays while others do";
    EXPECT_EQ(Code(poor, "union_quit"), 0);
    // Code 4 here means that the player is in no union, and the chat and the bank below answer the
    // same.
    EXPECT_EQ(Code(poor, "union_quit"), 4) << "twice";
    EXPECT_EQ(Code(poor, "union_chat", Json::Object({{"content", "anyone?"}})), 4);
    EXPECT_EQ(Code(poor, "union_bankInfo"), 4);

    // The union outlives a restart.
    Kill();
    // The founder was the second guest to join, hence the second device name.
    TestClient& back = clients.emplace_back(*server, LogInGuest("test-device-2"));
    EXPECT_EQ(Ask(back, "union_unionInfo").Int("unionId"), id);
}

TEST_F(StandInUnion, TheBanksPasswordIsCheckedAndKeptOnlyAsAHash) {
    TestClient& chairman = Guest(500'000);
    TestClient& member = Guest(50'000);
    const int id = Ask(chairman, "union_create", Json::Object({{"name", "Vault"}})).Int("unionId");
    ASSERT_EQ(Code(member, "union_apply", Json::Object({{"unionId", id}})), 0);

    // Leaves 40,000 in the wallet and 10,000 in the bank, on which the sums below rest.
    EXPECT_EQ(Code(member, "union_bankStoreWithoutPwd", Move(kGold, 10'000)), 0);
    EXPECT_EQ(Code(member, "union_bankStoreWithoutPwd", Move(kGold, 90'000)), 10) << "more than the wallet";
    EXPECT_EQ(Code(member, "union_bankStoreWithoutPwd", Move(3101, 1)), 11) << "not a bank item";
    EXPECT_EQ(Code(member, "union_setBankPwd", Json::Object({{"pwd", "314159"}})), 9) << "not the chairman";
    // One digit short, letters, and nothing at all.
    for (const char* bad : {"12345", "abcdef", ""})
        EXPECT_EQ(Code(chairman, "union_setBankPwd", Json::Object({{"pwd", bad}})), 7) << bad;
    ASSERT_EQ(Code(chairman, "union_setBankPwd", Json::Object({{"pwd", "314159"}})), 0);
    // A password that is set cannot be set over; changing it has its own request, which asks for
    // the old one.
    EXPECT_EQ(Code(chairman, "union_setBankPwd", Json::Object({{"pwd", "271828"}})), 12) << "twice";

    EXPECT_EQ(Code(member, "union_bankConsumeWithoutPwd", Move(kGold, 5'000)), 12);
    // The member's first wrong try of the day, and the next line is the second. Both count towards
    // the limit of five that is reached further down.
    EXPECT_EQ(Code(member, "union_bankConsume", Move(kGold, 5'000, "000000")), 7);
    EXPECT_EQ(Code(member, "union_verifyPwd", Json::Object({{"pwd", "000000"}})), 7);
    EXPECT_EQ(Code(member, "union_verifyPwd", Json::Object({{"pwd", "314159"}})), 0);
    // The password is right here, so the refusal is about the amount: 20,000 asked of the 10,000
    // held.
    EXPECT_EQ(Code(member, "union_bankConsume", Move(kGold, 20'000, "314159")), 10) << "more than the bank";
    EXPECT_EQ(Code(member, "union_bankConsume", Move(kGold, 5'000, "314159")), 0);
    // 50,000 less 10,000 paid in, and 5,000 taken out again.
    EXPECT_EQ(PlayerOf(member.userId).Count(kGold), 45'000);

    const Json bank = Ask(member, "union_bankInfo").At("res");
    EXPECT_TRUE(bank.Bool("hasBankPwd"));
    EXPECT_EQ(bank.At("items").At(0).Long("count"), 5'000);
    // Five moves a day each way, of which one is used. The refused ones did not count, or fewer
    // would be left.
    EXPECT_EQ(bank.Int("left_store_count"), 4);
    EXPECT_EQ(bank.Int("left_consume_count"), 4);
    const std::string kept = Kept();
    // The name must be found first. If nothing had been written yet, the password's absence would
    // prove nothing.
    ASSERT_THAT(kept, testing::HasSubstr("Vault"));
    EXPECT_THAT(kept, testing::Not(testing::HasSubstr("314159")));

    // This and the wrong close below are the chairman's own two tries, still under the limit when
    // the member has used up theirs.
    EXPECT_EQ(Code(chairman, "union_reSetBankPwd", Json::Object({{"oldPwd", "000000"}, {"pwd", "271828"}})), 7);
    ASSERT_EQ(Code(chairman, "union_reSetBankPwd", Json::Object({{"oldPwd", "314159"}, {"pwd", "271828"}})), 0);
    EXPECT_EQ(Code(chairman, "union_closeBankPwd", Json::Object({{"pwd", "314159"}})), 7);
    ASSERT_EQ(Code(chairman, "union_closeBankPwd", Json::Object({{"pwd", "271828"}})), 0);
    EXPECT_EQ(Code(member, "union_bankConsume", Move(kGold, 1'000, "271828")), 13) << "no password to give";

    // Guessing ends after five wrong tries a day, even with the right one next.
    ASSERT_EQ(Code(chairman, "union_setBankPwd", Json::Object({{"pwd", "161803"}})), 0);
    // Tries three to five, after the two made earlier. The right passwords given in between did
    // not set the count back, and neither did changing the password.
    for (int wrong = 0; wrong < 3; ++wrong)
        EXPECT_EQ(Code(member, "union_verifyPwd", Json::Object({{"pwd", "000001"}})), 7);
    EXPECT_EQ(Code(member, "union_verifyPwd", Json::Object({{"pwd", "000001"}})), 8);
    // The right password is refused too, so the limit is tested before the password.
    EXPECT_EQ(Code(member, "union_bankConsume", Move(kGold, 1, "161803")), 8);
    EXPECT_EQ(Code(chairman, "union_verifyPwd", Json::Object({{"pwd", "161803"}})), 0) << "each player's own tries";
    // The password has to go before the member can draw again, as their tries for today are spent.
    ASSERT_EQ(Code(chairman, "union_closeBankPwd", Json::Object({{"pwd", "161803"}})), 0);

    // Today's withdrawals run out.
    for (int left = 4; left > 0; --left) EXPECT_EQ(Code(member, "union_bankConsumeWithoutPwd", Move(kGold, 1)), 0);
    // The 5,000 taken earlier and the four coins just now make five withdrawals. The sixth gets 8,
    // the code that a spent number of tries gets as well.
    EXPECT_EQ(Code(member, "union_bankConsumeWithoutPwd", Move(kGold, 1)), 8);
}

// Shows that the server's state can be reached while a password is being hashed. If the check held
// the server throughout, the watcher would see it just before the request or after the count, and
// never in between.
TEST_F(StandInUnion, OtherRequestsGoOnWhileABankPasswordIsChecked) {
    TestClient& chairman = Guest(500'000);
    ASSERT_EQ(Code(chairman, "union_create", Json::Object({{"name", "Lock"}})), 0);
    ASSERT_EQ(Code(chairman, "union_setBankPwd", Json::Object({{"pwd", "314159"}})), 0);
    // The stand-in is seen between the request's arrival and its end: a wrong try is counted only after the hash.
    std::atomic<bool> done = false, seenBetween = false;
    // Looks again and again from a second thread while the main thread waits for its reply. It
    // ends when it has seen the moment or when the reply is in.
    std::jthread watcher([&] {
        while (!done && !seenBetween)
            server->With([&](Backend& backend) {
                // The request has been counted as served, but its wrong try has not been noted
                // yet.
                const bool asked = backend.served["fish/union_verifyPwd"] > 0;
                const Json day = backend.accounts.Load(chairman.userId)->notes.Get("unionDay");
                // The day's note may not exist before the first wrong try, which counts as none
                // made.
                if (asked && (!day.IsObject() || day.Int("wrongPwd") == 0)) seenBetween = true;
            });
    });
    EXPECT_EQ(Code(chairman, "union_verifyPwd", Json::Object({{"pwd", "000000"}})), 7);
    // Must come before the join: the loop does not look at the thread's stop token, so it could
    // otherwise run on for ever.
    done = true;
    watcher.join();
    EXPECT_TRUE(seenBetween);
}

TEST_F(StandInUnion, OnlyTheChairmanDeclaresHandsOnAndDismisses) {
    TestClient& chairman = Guest(500'000);
    // Without a coin, which shows that joining is free.
    TestClient& member = Guest(0);
    const int id = Ask(chairman, "union_create", Json::Object({{"name", "Kelp"}})).Int("unionId");
    ASSERT_EQ(Code(member, "union_apply", Json::Object({{"unionId", id}})), 0);
    // A union founded without a signature gives an empty text.
    EXPECT_EQ(Ask(member, "union_search", Json::Object({{"unionId", id}})).At("unionInfo").String("sig"), "");
    EXPECT_EQ(Code(member, "union_search", Json::Object({{"unionId", id + 1}})), 4);

    EXPECT_EQ(Code(member, "union_setUnionSignature", Json::Object({{"sig", "Ours now"}})), 9);
    EXPECT_EQ(Code(member, "union_dismiss"), 9);
    EXPECT_EQ(Code(chairman, "union_setUnionSignature", Json::Object({{"sig", "Deep and green"}})), 0);
    EXPECT_EQ(Ask(member, "union_unionInfo").String("unionSig"), "Deep and green");

    // The union can be handed to a member only, and a refused transfer leaves the chairman in
    // office for the next line.
    EXPECT_EQ(Code(chairman, "union_unionTransfer", Json::Object({{"desUserId", 12345}})), 4) << "not a member";
    ASSERT_EQ(Code(chairman, "union_unionTransfer", Json::Object({{"desUserId", member.userId}})), 0);
    EXPECT_EQ(Code(chairman, "union_dismiss"), 9) << "no longer the chairman";
    // The former chairman may go while others stay, which the office would have prevented with
    // code 14.
    EXPECT_EQ(Code(chairman, "union_quit"), 0);

    // Joins so that somebody other than the chairman is left to be told of the dismissal.
    TestClient& third = Guest(0);
    ASSERT_EQ(Code(third, "union_apply", Json::Object({{"unionId", id}})), 0);
    EXPECT_EQ(Code(member, "union_dismiss"), 0);
    EXPECT_EQ(third.Take("fish_union_unionDismissed").size(), 1);
    // A player in no union gets an id of 0 here.
    EXPECT_EQ(Ask(third, "union_unionInfo").Int("unionId"), 0);
    EXPECT_EQ(Ask(third, "union_list").At("unionInfos").Size(), 0);
}

TEST_F(StandInUnion, MembersMeetInTheirOwnRoomsAndTheHornCallsThemThere) {
    // Robots are wanted this time: they fill the open table further down, which gives meaning to
    // their absence from the union's table.
    SetRules("standin.robots=3");
    TestClient& chairman = Guest(500'000);
    TestClient& member = Guest(50'000);
    TestClient& outsider = Guest(50'000);
    const int id = Ask(chairman, "union_create", Json::Object({{"name", "Shoal"}})).Int("unionId");
    ASSERT_EQ(Code(member, "union_apply", Json::Object({{"unionId", id}})), 0);

    // Asks for a way in, and a later Sit makes use of it. With an id of 0 the field is left out,
    // and the server goes by the player's own union.
    const auto enter = [&](TestClient& client, int room, int unionId = 0) {
        Json params = Json::Object({{"roomId", room}});
        if (unionId) params.Set("unionId", unionId);
        return Code(client, "union_enterUnionRoom", params);
    };
    EXPECT_EQ(enter(outsider, 28001), 4) << "in no union";
    EXPECT_EQ(enter(outsider, 28001, id), 4) << "another's union";
    EXPECT_EQ(enter(chairman, 28001, id + 1), 4) << "not the own union";
    EXPECT_EQ(Code(outsider, "union_listUnionRoom"), 4);
    // The first two are no union rooms: one number is unknown and the other is the match. 28003 is
    // refused with a code of its own.
    for (const auto& [room, code] : {std::pair{12345, 15}, {28010, 15}, {28003, 16}})
        EXPECT_EQ(enter(chairman, room), code) << room;
    Change(member.userId, R"({"weapon": 2114})");
    EXPECT_EQ(enter(member, 28002), 0) << "3,000 coins asked, 50,000 held";
    EXPECT_FALSE(member.Sit(28001).Bool("isUnionRooms")) << "the wish was for another room";

    ASSERT_EQ(enter(chairman, 28001, id), 0);
    const Json own = chairman.Sit(28001);
    EXPECT_TRUE(own.Bool("isUnionRooms"));
    EXPECT_EQ(own.At("players").Size(), 1) << "no robots in a union room";
    // Clears what came with sitting down, so that the check after the run sees later arrivals
    // alone.
    chairman.Take("sit");
    // The same room number without a way in leads to a different, open table.
    const Json open = outsider.Sit(28001);
    EXPECT_NE(outsider.tableId, chairman.tableId) << "others sit elsewhere";
    EXPECT_FALSE(open.Bool("isUnionRooms"));
    EXPECT_GT(open.At("players").Size(), 1);
    // Long enough for robots to come, if they were going to.
    Run(20);
    EXPECT_TRUE(chairman.Take("sit").empty()) << "no robots in a union room";

    const Json rooms = Ask(member, "union_listUnionRoom");
    EXPECT_EQ(rooms.Int("unionId"), id);
    // The member sits in 28001 too, but at an open table, so the chairman's is the one name
    // listed.
    EXPECT_EQ(rooms.At("unionRooms").At("28001").Dump(), fmt::format("[\"{}\"]", PlayerOf(chairman.userId).name));
    EXPECT_EQ(rooms.At("unionRooms").At("28002").Size(), 0);
    EXPECT_FALSE(rooms.At("unionRooms").Find("28010")) << "the match is not a union room";
    const Json members = Ask(member, "union_unionInfo").At("membersInfo");
    // For the same reason the member's union room is 0, although they are at a table.
    for (const Json& info : members.Elements())
        EXPECT_EQ(info.Long("unionRoomId"), info.Int("userId") == chairman.userId ? chairman.tableId : 0);

    // The horn calls the members who are elsewhere, and no one else.
    member.Take("unionHorn");
    chairman.Call("unionHorn");
    const Json blown = chairman.TakeOne("unionHorn");
    EXPECT_EQ(blown.Int("reason"), 0);
    // Three a day, one now used.
    EXPECT_EQ(blown.Int("hornsLeft"), 2);
    const Json summons = member.TakeOne("unionHorn");
    EXPECT_EQ(summons.Int("seatId"), chairman.seat);
    EXPECT_EQ(summons.Int("roomId"), 28001);
    EXPECT_EQ(summons.Long("tableId"), chairman.tableId);
    EXPECT_TRUE(outsider.Take("unionHorn").empty());
    outsider.Call("unionHorn");
    EXPECT_EQ(outsider.TakeOne("unionHorn").Int("reason"), 18) << "not a union room";

    // Called, the member sits at that table; a horn blown there now calls no one.
    Change(member.userId, R"({"weapon": 2101})");
    // The horn is a call and no more; the member still has to ask for a way in before sitting
    // down.
    ASSERT_EQ(enter(member, 28001), 0);
    member.Sit(28001);
    EXPECT_EQ(member.tableId, chairman.tableId);
    EXPECT_EQ(enter(member, 28001), 19) << "there already";
    // Succeeds though there is nobody left to call, and uses up the second horn of the day.
    chairman.Call("unionHorn");
    EXPECT_EQ(chairman.TakeOne("unionHorn").Int("reason"), 0);
    EXPECT_TRUE(member.Take("unionHorn").empty());
    chairman.Call("unionHorn");
    chairman.Call("unionHorn");
    // The two calls before this are the third horn, which is granted, and the fourth, which is
    // not; the last answer belongs to the fourth.
    EXPECT_EQ(chairman.Take("unionHorn").back().Int("reason"), 8) << "three a day";

    // A way in is for the next minute only, and for a member only.
    ASSERT_EQ(enter(outsider, 28001), 4);
    TestClient& late = Guest(50'000);
    ASSERT_EQ(Code(late, "union_apply", Json::Object({{"unionId", id}})), 0);
    ASSERT_EQ(enter(late, 28001), 0);
    // One second more than the way in lasts.
    Run(61);
    EXPECT_NE(late.Sit(28001).Long("tableId"), chairman.tableId) << "too late";
    ASSERT_EQ(enter(late, 28001), 0);
    // Leaving after the way in was granted: membership is tested again on sitting down, so the
    // grant alone does not suffice.
    ASSERT_EQ(Code(late, "union_quit"), 0);
    EXPECT_NE(late.Sit(28001).Long("tableId"), chairman.tableId) << "no longer a member";
}

}  // namespace
}  // namespace reef::standin
