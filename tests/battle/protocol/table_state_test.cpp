/*
 * Checks how table replies become the running table and its player records, and how these are
 * cleared. The helpers build a seat as JSON text and wrap it either in a snapshot of the table or
 * in a later sit reply, so one text can be read both ways. Game::Init turns a snapshot into shared
 * static state, which stays until Game::Release; Players indexes each record under its seat and
 * its user id.
 */
#include <gmock/gmock.h>

#include "battle/engine/play.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/table.h"
#include "lobby/wings/wing.h"
#include "player/weapon.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

template <class Record>
Record Read(const std::string& result) {
    return ReadMessage<Record>(Json::Object({{"result", Json::Parse(result)}}));
}

/// `more` is further keys, each after a comma.
std::string Seat(int userId, int seatId, std::string_view more = "") {
    return fmt::format(
        R"({{"uid": {}, "sid": {}, "gLv": 2103, "gLvNow": 2102, "wingInfo": {{"remain_seconds": {{"3902": 60}}}}{}}})",
        userId, seatId, more);
}

MsgTableInfo Snapshot(const std::string& seats, std::string_view more = "") {
    return Read<MsgTableInfo>(fmt::format(
        R"({{"roomId": 280021001, "seatId": 1, "minGunLevel": 2102, "gunUp": {{}}, "groups": [], "players": [{}]{}}})",
        seats, more));
}

MsgSit Sit(const std::string& seat) { return Read<MsgSit>(R"({"info": )" + seat + "}"); }

using TableState = ClientFixture;

TEST_F(TableState, ASnapshotFillsItAndLeavingEmptiesIt) {
    *Weapon::allGunList = {23};
    Wing::availableWingIds = {3902};
    // Gun 23 is in the gun list, so it is worn at level 4. Gun 99 is not, so the other player
    // falls back to cannon 1 but keeps level 2. Wing 13903 maps to 3903, which is not available,
    // and becomes 0.
    Game::Init(Snapshot(Seat(kUserId, 1, R"(, "newBattery": {"23": 4, "25": 1}, "dressWing": 13902, "score": 7)") +
                            "," + Seat(10002, 3, R"(, "newBattery": {"99": 2}, "dressWing": 13903, "dailyTask": [])"),
                        R"(, "frozenTime": 12.5, "is_new_user": 1)"));
    EXPECT_TRUE(Game::playing);
    // The last four digits of the room id are cut off: 280021001 / 10000 = 28002.
    EXPECT_EQ(Game::BigRoomID(), 28002);
    EXPECT_EQ(Game::table->minCostGold, 20);
    EXPECT_EQ(Game::play->frozenBgnTime, 12.5);

    const auto me = Game::players->me(), other = Game::players->Get(3);
    EXPECT_THAT((std::vector{me->cannonId, me->cannonLevel, me->score, me->leftBullet}), ElementsAre(23, 4, 7, 0));
    EXPECT_THAT((std::vector{other->cannonId, other->cannonLevel, other->dressWing}), ElementsAre(1, 2, 0));
    EXPECT_FALSE(other->dailyTask || other->wingInfo);
    EXPECT_EQ(me->fireInterval(), 0.1667f);
    me->isSuperFury = true;
    EXPECT_EQ(me->fireInterval(), 0.1f);

    Hear({"gold_info_change", "diamond_info_change"});
    // The record is found by user id, and just the changed amount raises its event.
    net.Reply("chg", R"({"userId": 10002, "ud": {"diamond": 500}})");
    EXPECT_EQ(other->diamond, 500);
    EXPECT_THAT(heard, ElementsAre("diamond_info_change"));

    // The snapshot says seat 1 but lists the own user at seat 5. Init must fail before it replaces
    // anything, so the running table keeps its very same record.
    EXPECT_ANY_THROW(Game::Init(Snapshot(Seat(kUserId, 5))));
    EXPECT_EQ(Game::players->me(), me);
    Game::Release();
    EXPECT_FALSE(Game::playing || Game::roomId || Game::players || Game::fishManager);
    EXPECT_TRUE(Game::isNewbiePlayer);
}

TEST_F(TableState, AUserAndASeatHaveOneRecordEach) {
    Players seats(Snapshot(Seat(10002, 1) + "," + Seat(10003, 2)));
    // User 10002 moves from seat 1 to 4, so the key of the old seat has to go as well.
    seats.PlayerEnter(Sit(Seat(10002, 4)));
    EXPECT_THAT(seats.players, ElementsAre(Key(2), Key(4), Key(10002), Key(10003)));
    // Seat 2 is taken over, which removes user 10003 altogether.
    seats.PlayerEnter(Sit(Seat(10004, 2)));
    EXPECT_THAT(seats.players, ElementsAre(Key(2), Key(4), Key(10002), Key(10004)));
    // User 10003 is already gone, so this late leave must not remove 10004 from seat 2. The next
    // one names the wrong seat, yet it removes user 10002 along with seat 4, where that user
    // really sits.
    seats.PlayerLeave({.userId = 10003, .seatId = 2});
    seats.PlayerLeave({.userId = 10002, .seatId = 2});
    EXPECT_THAT(seats.players, ElementsAre(Key(2), Key(10004)));
}

TEST(TableRecords, ALatePlayerIsReadDifferently) {
    const std::string seat = Seat(10002, 2, R"(, "crgId": 7)");
    // The same text gives crgId 7 and no wing times in a sit reply, but crgId 0 and the wing times
    // in a snapshot.
    const auto early = Snapshot(seat).players.at(0), late = Sit(seat).player;
    EXPECT_THAT((std::vector{early.crgId, early.focus, late.crgId, late.focus}), ElementsAre(0, -1, 7, 0));
    EXPECT_THAT(early.wingInfo.remain_seconds, ElementsAre(Pair(3902, 60)));
    EXPECT_TRUE(late.wingInfo.remain_seconds.empty());
}

TEST(TableRecords, IrregularKeys) {
    // An empty array means there is no match, while an empty object is a match whose state
    // defaults to -10.
    EXPECT_FALSE(Snapshot("", R"(, "cmTbMatch": [])").cmTBMatch);
    EXPECT_EQ(Snapshot("", R"(, "cmTbMatch": {})").cmTBMatch->state, -10);
    EXPECT_EQ(Read<MsgQuickStart>(R"({"reason": 3, "roomId": 5})").roomId, 0);
    // Coins are kept out of the item list; an unknown gain key is an error.
    EXPECT_THAT(Read<MsgLevelUp>(R"({"gain": {"chip": 500, "item:13101": 1}})").gain->items,
                ElementsAre(Pair(3101, 1)));
    EXPECT_ANY_THROW(Read<MsgLevelUp>(R"({"gain": {"coupon": 1}})"));
    EXPECT_ANY_THROW(Read<MsgFishSync>(R"({"groups": [{"grpId": "a"}]})"));
}

}  // namespace
}  // namespace reef
