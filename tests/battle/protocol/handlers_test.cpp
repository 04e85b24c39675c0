/*
 * Feeds server replies to a client seated at a table and checks what they leave behind: table
 * state, wallet, requests sent and events raised. The fixture replays a table_info reply first,
 * because the later replies act on the records it builds. A gchg or gup reply without a seatId
 * acts on the own seat. Several tests send a reply for another seat or a refusal first and then
 * the one that must count, so the order of the replies matters.
 */
#include <gmock/gmock.h>

#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/game_view.h"
#include "battle/engine/nian_monster.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/engine/play.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "boot/scenes/scene_loading.h"
#include "core/events/event_center.h"
#include "core/utils/server_clock.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "player/me.h"
#include "player/room_list.h"
#include "player/wallet.h"
#include "player/weapon_upgrade.h"
#include "tests/support/client_fixture.h"
#include "ui/notices/message_tip.h"
#include "ui/rewards/gift_item.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The own player at seat 1 with 1,000 coins, and user 20002 at seat 2. The table's clock stands at 100 s.
class BattleReplies : public ClientFixture {
protected:
    // The clock is fixed before the snapshot arrives, so the elapsed time taken from it,
    // 1700000100 - 1700000000 = 100 s, does not drift while a test runs.
    BattleReplies() {
        Clock::Simulate(1'000'000);
        Sit();
    }

    static std::string Player(int user, int seat) {
        return fmt::format(R"({{"uid": {}, "sid": {}, "gLv": 2105, "gLvNow": 2101, "chip": 1000,
                               "wingInfo": {{"remain_seconds": {{}}}}}})",
                           user, seat);
    }

    void Sit(int seat = 1) {
        net.Reply("table_info", fmt::format(R"({{"roomId": 280011001, "seatId": {}, "minGunLevel": 2101, "gunUp": {{}},
            "tStartTime": 1700000000, "nowServerTime": 1700000100, "groups": [], "players": [{}, {}]}})",
                                            seat, Player(kUserId, 1), Player(20002, 2)));
        wallet.gold = 1000;
        // The result is dropped on purpose: it clears away what sitting down sent, so later checks
        // see just the requests the test causes.
        net.Sent();
    }

    /// Keeps the arguments of the event's latest delivery in `last`.
    void Watch(std::string_view event) {
        Hear({event});
        EventCenter::Listen(event, this, [this](const Args& args) { last = args; });
    }

    void AddBoss() { net.Reply("add_group", R"({"groups": [{"grpId": "boss_1501", "enT": 200, "fStartId": 7}]})"); }
    static double BossEnterTime() { return Game::fishManager->GetByFishId(7).value().enterTime; }
    static PlayerInfo& Seat(int seatId) { return *Game::players->Get(seatId); }

    HandlerPlayerProperty& wallet = HandlerPlayerProperty::Inst();
    Args last;
};

TEST_F(BattleReplies, ASnapshotSetsTheClockAndDropsPendingCreditsUnlessItsSeatIsImpossible) {
    Hear({"table_info"});
    wallet.AddGold(5);
    // The player records stay at seats 1 and 2, so seat 9 fits neither. The reply must be refused
    // before it touches the table: seatId stays 1 and no table_info event is raised.
    Sit(9);
    EXPECT_EQ(Game::seatId, 1);
    EXPECT_THAT(heard, IsEmpty());
    Sit();
    EXPECT_THAT(heard, ElementsAre("table_info"));
    EXPECT_THAT(wallet.evtLists, IsEmpty());
    EXPECT_DOUBLE_EQ(Utils::GetServerTimeElapse(), 100);
}

TEST_F(BattleReplies, ANewcomerIsAnnouncedAndToldOfTheOwnLock) {
    Watch("player_enter");
    net.Reply("sit", R"({"info": )" + Player(20003, 3) + "}");
    // Addresses are compared, so the event has to hand over the table's own record and not a copy
    // of it.
    EXPECT_EQ(&last.Get<PlayerInfo>(0), &Seat(3));
    EXPECT_THAT(net.Sent(), IsEmpty());
    // With no lock, the first arrival caused no request. Now that fish 37 is locked, the next
    // arrival must make the client send that lock.
    Seat(1).lockFishId = 37;
    net.Reply("sit", R"({"info": )" + Player(20004, 4) + "}");
    EXPECT_EQ(net.SentParams().Int("fId"), 37);
}

TEST_F(BattleReplies, OnlyTheOwnForcedLeaveEndsTheTable) {
    Watch("player_leave");
    // User 20002 does not sit at 77. The record is found by user id, and the event names the seat
    // it really held, 2. The force flag means nothing here, as it concerns another user.
    net.Reply("leave", R"({"userId": 20002, "seatId": 77, "isForce": true})");
    EXPECT_FALSE(Game::players->Get(2));
    EXPECT_EQ(last.Int(1), 2);

    RoomList::autoQuickStart = true;
    net.Reply("leave", R"({"userId": 10001, "seatId": 1, "isForce": true})");
    EXPECT_FALSE(Game::playing);
    EXPECT_FALSE(RoomList::autoQuickStart);
    EXPECT_EQ(SceneLoading::NextSceneName, "game");
    // Still the one event from user 20002: the own forced leave ends the table without raising
    // player_leave.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(BattleReplies, ARefusedQuickStartReturnsToTheLobby) {
    // Reason 0 is no refusal, so the table goes on.
    net.Reply("quick_start", R"({"reason": 0})");
    EXPECT_TRUE(Game::playing);
    net.Reply("quick_start", R"({"reason": 5})");
    EXPECT_FALSE(Game::playing);
    EXPECT_EQ(SceneLoading::NextSceneName, "lobby");
}

TEST_F(BattleReplies, AResyncCountsOnlyBeyondFiveSeconds) {
    AddBoss();
    // 105 - 100 is exactly 5 s and is still ignored, so the fish stays. At 105.5 the gap is 5.5 s:
    // the empty group list then replaces the fish and the clock is set anew.
    net.Reply("game_fish_sync", R"({"nowServerTime": 1700000105, "groups": []})");
    EXPECT_TRUE(Game::fishManager->GetByFishId(7));
    net.Reply("game_fish_sync", R"({"nowServerTime": 1700000105.5, "groups": []})");
    EXPECT_FALSE(Game::fishManager->GetByFishId(7));
    EXPECT_DOUBLE_EQ(Utils::GetServerTimeElapse(), 105.5);
}

TEST_F(BattleReplies, TheFirstSpecialFishThatExistsIsAnnounced) {
    Watch("special_fish_coming");
    // group_1 is an ordinary group and boss_unknown yields no fish, so boss_1501 is the first that
    // counts: the event carries its fish id 7 and its kind 1501. special_1401 exists too, but a
    // reply announces one fish at most.
    net.Reply("add_group", R"({"groups": [{"grpId": "group_1", "enT": 200, "fStartId": 100},
        {"grpId": "boss_unknown", "enT": 200, "fStartId": 5}, {"grpId": "boss_1501", "enT": 200, "fStartId": 7},
        {"grpId": "special_1401", "enT": 200, "fStartId": 9}]})");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(last.Int(0), 7);
    EXPECT_EQ(last.Int(1), 1501);

    // Both special fish were added although one was announced, so killing 7 must leave 9 in place.
    net.Reply("killedFishes", R"({"fishes": [7]})");
    EXPECT_FALSE(Game::fishManager->GetByFishId(7));
    EXPECT_TRUE(Game::fishManager->GetByFishId(9));
}

TEST_F(BattleReplies, AChangeOfMultipleNeverLowersTheHighest) {
    // Here reason -1 goes through and reason 1 is a refusal, so the own weapon ends at 2103, not
    // 2104. The highest stays at 2105 from the snapshot, while 2108 exceeds it and raises seat
    // 2's.
    net.Reply("gchg", R"({"gLv": 2103, "reason": -1})");
    net.Reply("gchg", R"({"gLv": 2104, "reason": 1})");
    net.Reply("gchg", R"({"gLv": 2104, "seatId": 10001})");  // a user id is no seat
    net.Reply("gchg", R"({"gLv": 2108, "seatId": 2})");
    EXPECT_EQ(Seat(1).curWeapon->weaponId, 2103);
    EXPECT_EQ(Seat(1).maxWeapon->weaponId, 2105);
    EXPECT_EQ(Seat(2).maxWeapon->weaponId, 2108);
}

TEST_F(BattleReplies, OnlyTheOwnUpgradeIsPaidForAndOpensModules) {
    Me::GunUpVersion = "v2";
    WeaponUpgrade::SetData({{"module_lottery", PlayerInfo::WeaponInfo(2114).multiple}});
    wallet.diamond = 10;
    // The free slot takes a whole seatId pair with its comma, or nothing, which makes the upgrade
    // the own one.
    constexpr auto kUpgrade = R"({{"gLv": 2114, {} "gain": {{"chip": 500}}, "consume": {{"dmd": 4}}}})";
    net.Reply("gup", fmt::format(kUpgrade, R"("seatId": 2,)"));
    EXPECT_EQ(Seat(2).curWeapon->weaponId, 2114);
    EXPECT_EQ(wallet.diamond, 10);
    EXPECT_TRUE(WeaponUpgrade::CheckModuleCondition("module_lottery"));

    // The price is taken at once, 10 - 4 = 6 diamonds, while the 500 coins wait in evtLists as a
    // pending credit.
    net.Reply("gup", fmt::format(kUpgrade, ""));
    EXPECT_EQ(wallet.diamond, 6);
    EXPECT_EQ(wallet.evtLists.at(0).count, 500);
    EXPECT_EQ(net.SentParams().Int("crgId"), 2);
    EXPECT_FALSE(WeaponUpgrade::CheckModuleCondition("module_lottery"));
}

TEST_F(BattleReplies, AbsentOptionalObjectsAreNoError) {
    Hear({"lvup_old", "weapon_upgrade", "lottery_result"});
    net.Reply("lvup", R"({"userId": 10001, "uLv": 8})");
    net.Reply("gup", R"({"gLv": 2106})");
    // Without its optional data this reply raises no lottery_result, which is why that event is
    // listened for but missing from the expected list.
    net.Reply("lottery_task", R"({"userId": 10001, "seatId": 1})");
    EXPECT_THAT(heard, ElementsAre("lvup_old", "weapon_upgrade"));
    EXPECT_EQ(Me::level, 8);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(BattleReplies, OnlyAnAcceptedShotCostsCoins) {
    net.Feed(R"({"cmd": "fire_response", "reason": 1, "bulletId": 3, "gold": 10, "totalGold": 990})");
    EXPECT_EQ(wallet.gold, 1000);
    // The wallet falls by the price of the shot, 1000 - 10 = 990, and does not take over
    // totalGold. The total goes to Me and to the seat record, and 5,000,000,000 does not fit in 32
    // bits.
    net.Feed(R"({"cmd": "fire_response", "weaponId": 2101, "gold": 10, "totalGold": 5000000000})");
    EXPECT_EQ(wallet.gold, 990);
    EXPECT_EQ(Me::gold, 5'000'000'000);
    EXPECT_EQ(Seat(1).gold, 5'000'000'000);
}

TEST_F(BattleReplies, ABroadcastQueuesTheShotButLeavesTheOwnCoinsAlone) {
    // Seat 3 is empty and 20002 is a user id, not a seat. Were it taken for one, seat 2 would have
    // two shots ready instead of one.
    for (const int seat : {1, 2, 3, 20002})
        net.Feed(fmt::format(R"({{"cmd": "fire_broadcast", "seatId": {}, "bulletId": 4, "gold": 7}})", seat));
    EXPECT_EQ(Seat(1).gold, 1000);
    EXPECT_EQ(Seat(2).gold, 7);
    EXPECT_EQ(Game::bulletManager->GetReadyLength(2), 1);
    EXPECT_EQ(Game::bulletManager->GetReadyLength(3), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(BattleReplies, ACatchCarriesItsSettleBoxApartFromItsRewards) {
    Watch("catch_success");
    // Item 65535 is the settle box: its count of 12 travels as argument 7 and it is left out of
    // the item list in argument 4, so one item remains there.
    net.Feed(R"({"cmd": "catch_success", "seatId": 2, "fishId": 8,
                 "items": [{"itemId": 65535, "count": 12}, {"itemId": 1, "count": 3000000000}]})");
    const auto items = last.Get<std::vector<MsgCommonItem>>(4);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].itemCount, 3'000'000'000);
    EXPECT_EQ(last.Int(7), 12);
    // Nobody sits at seat 5, so this catch raises no event and the count stays at one.
    net.Feed(R"({"cmd": "catch_success", "seatId": 5, "items": []})");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(BattleReplies, FuryKeepsTheTargetWhenTheLockEnds) {
    net.Reply("storm_use", R"({"seatId": 2})");
    EXPECT_FALSE(Game::play->isSkillFury);
    net.Reply("focus_use", R"({"seatId": 1, "reason": -1})");
    net.Reply("storm_use", R"({"seatId": 1})");
    net.Reply("storm_fish", R"({"seatId": 1, "fId": 37})");
    EXPECT_TRUE(Game::play->isSkillLock && Game::play->isSkillFury);
    // Lock and fury share lockFishId. Ending the lock while fury still runs must keep fish 37; the
    // target is cleared to 0 when the last of the two ends.
    net.Reply("focus_release", R"({"seatId": 1})");
    EXPECT_EQ(Seat(1).lockFishId, 37);
    net.Reply("storm_release", R"({"seatId": 1})");
    EXPECT_EQ(Seat(1).lockFishId, 0);
    EXPECT_FALSE(Game::play->IsHoming());
}

TEST_F(BattleReplies, OnlyTheOwnSeatSeesItsRefusal) {
    net.Reply("magicLamp", R"({"seatId": 2, "reason": -1, "msg_key": "no"})");
    // This has to be checked before the own refusal, which creates the tip.
    EXPECT_FALSE(World::FindComponent<MessageTip2>());
    net.Reply("magicLamp", R"({"seatId": 1, "reason": -1, "msg_key": "no"})");
    EXPECT_EQ(World::FindComponent<MessageTip2>()->textTips->GetText(), "no");
}

TEST_F(BattleReplies, FishAreHeldBackFromTheFirstFreezeToItsReleaseAndNoLonger) {
    SceneObject::Create("sea")->AddComponent<GameView>();
    AddBoss();
    const double due = BossEnterTime();
    net.Reply("skill_freeze", R"({"seatId": 2, "frozenTime": 1700000100})");
    // A second freeze during the first must not restart the count. The hold runs from second 100
    // to the release at 114, so the boss comes 14 s later, not 10.
    net.Reply("skill_freeze", R"({"seatId": 1, "frozenTime": 1700000104})");
    net.Reply("freeze_release", R"({"releaseTime": 1700000114})");
    EXPECT_DOUBLE_EQ(BossEnterTime(), due + 14);
    EXPECT_FALSE(Game::play->isSkillFrozen);
    // Nothing is frozen any more, so a repeated release must not add another delay.
    net.Reply("freeze_release", R"({"releaseTime": 1700000120})");
    EXPECT_DOUBLE_EQ(BossEnterTime(), due + 14);
}

TEST_F(BattleReplies, BetweenTablesOnlyAReturnedItemCounts) {
    Game::Release();
    // One body holds keys for several commands. With the table released, each of these replies has
    // to be dropped without an error and without a credit.
    for (const char* key :
         {"focus_use", "focus_fish", "focus_release", "storm_use", "storm_release", "skill_freeze", "freeze_release",
          "gchg", "gup", "leave", "lvup", "killedFishes", "fire_response", "fire_broadcast"}) {
        net.Reply(key, R"({"seatId": 1, "userId": 20002, "gLv": 2102})");
    }
    net.Reply("skill_return", R"({"gain": {"itemId": 13101, "count": 1}})");
    EXPECT_THAT(errors, IsEmpty());
    ASSERT_EQ(wallet.evtLists.size(), 1u);
    // The server's item id 13101 is 3101 in the client, 10000 less.
    EXPECT_EQ(wallet.evtLists[0].itemId, 3101);
}

TEST_F(BattleReplies, ALasersCatchesNameItsWeaponAndOnlyOtherSeatsShotsAreReplayed) {
    Hear({"laser_fire", "laser_end"});
    Watch("catch_success");
    net.Reply("laser_use", R"({"seatId": 2, "skillId": 5108})");
    EXPECT_FALSE(Game::play->isSkillLaser);
    // Of the replies that follow, three raise an event: the shot of seat 2, its hit with
    // isCatched, and its release. The own shot is not replayed, a hit without isCatched is no
    // catch, and seat 3 is empty.
    net.Reply("laser_shot", R"({"seatId": 1, "loc": [0, 0]})");
    net.Reply("laser_shot", R"({"seatId": 2, "loc": [0, 0]})");
    net.Reply("laser_penetrate", R"({"seatId": 2, "fId": 4})");
    net.Reply("laser_penetrate", R"({"seatId": 3, "fId": 4, "isCatched": true})");
    net.Reply("laser_penetrate", R"({"seatId": 2, "fId": 5, "isCatched": true})");
    net.Reply("laser_release", R"({"seatId": 2})");
    EXPECT_THAT(heard, ElementsAre("laser_fire", "catch_success", "laser_end"));
    EXPECT_EQ(last.Int(5), 2203);
    EXPECT_EQ(Seat(2).laserSkillId, 0);
}

TEST_F(BattleReplies, TheLargeBombReportsEachFishAsTheSmallOneDoes) {
    Hear({"nbomb_explode"});
    Watch("inner_skill_explode_fish");
    // One explosion is raised first, then one event for each fish in the order written, 9 before
    // 4, so the last arguments are those of fish 4.
    net.Reply("supper_nbomb_explode", R"({"seatId": 2, "win": 30, "catched": {"9": 10, "4": 20}})");
    EXPECT_THAT(heard, ElementsAre("nbomb_explode", "inner_skill_explode_fish", "inner_skill_explode_fish"));
    EXPECT_EQ(last.Int(3), 4);
    EXPECT_EQ(last.Int(6), 2205);
}

TEST_F(BattleReplies, TheWorldBossNeedsThreeStagesAndDropsOnlyForThisTable) {
    Hear({"big_monster_start", "big_monster_update_hp", "big_monster_drop", "big_monster_del_hp", "catch_boss"});
    net.Reply("game_big_nian_start", R"({"stageHpInfo": [1, 2]})");
    EXPECT_THAT(heard, IsEmpty());
    // The first three stages make up the health, 1 + 2 + 4 = 7; the fourth is not added. The two
    // stages sent above are too few to start anything.
    net.Reply("game_big_nian_start", R"({"stageHpInfo": [1, 2, 4, 8]})");
    EXPECT_EQ(NianMonster::bigNianHp, 7);
    // 2 is a seat and not a user, so this hit updates the health and drops nothing. User 20002 is
    // at the table, so the next one drops too. User 30003 is not, so the death removes the health
    // display without a catch_boss.
    net.Reply("game_big_nian_lose_hp", R"({"catchUserId": 2, "rewards": []})");
    net.Reply("game_big_nian_lose_hp", R"({"catchUserId": 20002, "rewards": []})");
    net.Reply("game_big_nian_dead", R"({"catchUserId": 30003, "rankInfo": {"rank": []}})");
    EXPECT_THAT(heard, ElementsAre("big_monster_start", "big_monster_update_hp", "big_monster_update_hp",
                                   "big_monster_drop", "big_monster_del_hp"));
    EXPECT_EQ(NianMonster::bigNianStat, NianMonster::kNoBoss);
}

TEST_F(BattleReplies, OnlyTheOwnGrantedPigKillIsCredited) {
    // The granted own kill comes last because each round first checks that the rounds before it
    // credited nothing.
    for (const auto& [seat, code] : {std::pair{2, 0}, {1, 5}, {1, 0}}) {
        EXPECT_THAT(wallet.evtLists, IsEmpty());
        net.Reply(
            "game_golden_pig_kill_reward",
            fmt::format(R"({{"seatId": {}, "code": {}, "rewardChip": 70, "lotteryList": [], "lotteryScore": []}})",
                        seat, code));
    }
    EXPECT_EQ(wallet.evtLists.at(0).count, 70);
}

}  // namespace
}  // namespace reef
