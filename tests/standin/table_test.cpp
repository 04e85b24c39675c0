/*
 * Plays at fishing tables through test clients and checks the messages they receive, the stored
 * players and, where messages are not enough, the server's own sea. The fixture turns robots and
 * the schedule off and makes hits catch; tests that need something else set rules of their own.
 * Seated brings a player with known gold to a table, Release lets fish in, and the clients then
 * fire, hit and use skills. Take, TakeOne and TakeKeys draw on a client's inbox, so what an
 * earlier step left there must be taken before a later step is judged. Game time is moved on with
 * Run or Clock::Advance.
 */
#include <set>

#include "engine/base/clock.h"
#include "net/net_coder.h"
#include "standin/table/catching.h"
#include "standin/table/schedule.h"
#include "standin/table/sea.h"
#include "standin/table/world_boss.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StandInTable : public StandInTest {
protected:
    StandInTable() { SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always"); }

    int64_t Gold(const TestClient& client) { return PlayerOf(client.userId).Count(kGold); }

    // With withDiamonds at 0 the skill is paid for with its item, and with 1 it is paid for in
    // diamonds.
    static void Use(TestClient& client, int skill, int withDiamonds = 0) {
        client.Call("skill", Json::Object({{"subAction", "use"}, {"skillId", skill}, {"useDmd", withDiamonds}}));
    }

    /// The count of that item among a catch's rewards.
    static int64_t Reward(const Json& caught, int item) {
        // The first entry with that id decides. An item that is absent gives 0, which a caller
        // cannot tell from an entry whose count is 0.
        for (const Json& entry : caught.At("items").Elements()) {
            if (entry.Int("itemId") == item) return entry.Long("count");
        }
        return 0;
    }

    /// With so high a level that no level-up adds to the gold.
    TestClient& Seated(std::string_view state = "{}") {
        TestClient& client = Join();
        Change(client.userId, R"({"level": 100, "gold": 1000, "weapon": 2102})");
        // Applied after the defaults, so a test's own values win: a state of {"gold": 25} replaces
        // the 1000 but leaves level and weapon as set above.
        Change(client.userId, state);
        client.Sit();
        // Empties the inbox of what joining and sitting brought, so that a test sees just what its
        // own steps cause.
        client.TakeKeys();
        return client;
    }

    /// Calls the world boss to the client's table and waits for it to swim in. Returns its fish id.
    int CallTheWorldBoss() {
        int boss = 0;
        // Takes the last table in the list, so the client under test must sit at that one.
        server->With([&](Backend& backend) { AnnounceWorldBoss(backend.State<Tables>().back()); });
        Run(12);
        // The result stays 0 when no such group is in the sea, which is why callers assert on it
        // before they shoot. If several groups use the track, the last one's id is returned.
        server->With([&](Backend& backend) {
            for (const Group& group : backend.State<Tables>().back().sea.Groups())
                if (group.track->name == "bignian_01") boss = group.firstId;
        });
        return boss;
    }

    static void FightUntilDead(TestClient& fighter, int boss, int weapon) {
        // Taking the death notice ends the loop. The limit of 200 shots keeps a boss that does not
        // die from hanging the test, and it also keeps the bullet ids within 1 to 200.
        for (int shot = 0; fighter.Take("game_big_nian_dead").empty() && shot < 200; ++shot) {
            fighter.Fire(shot % 200 + 1, weapon);
            fighter.Hit(shot % 200 + 1, boss);
            // Spaces the shots at a pace the cannon accepts; without the pause most of them would
            // be refused and do no damage.
            Clock::Advance(0.2);
        }
    }
};

TEST_F(StandInTable, ChargesEachShotAndPaysByTheMultipleThatWasCharged) {
    // The first shot with 2102 costs 20 and leaves 5 of the 25 gold, so the second cannot be paid
    // for.
    TestClient &shooter = Seated(R"({"gold": 25})"), &neighbour = Seated();
    const int clownfish = Release("tide_1");  // worth 3
    shooter.Fire(1, 2102);
    shooter.Fire(2, 2102);  // too dear by now
    shooter.Fire(3, 2103);  // not unlocked
    // A shot in the name of another player's seat gets no answer at all, hence three reasons for
    // four shots.
    shooter.Fire(4, 2101, neighbour.seat);
    std::vector<int> reasons;
    for (const Json& response : shooter.Take("fire_response")) reasons.push_back(response.Int("reason"));
    EXPECT_THAT(reasons, ElementsAre(0, 1, 2));
    // The shooter learns of its own shot from fire_response; the broadcast is for the others at
    // the table.
    EXPECT_THAT(shooter.Take("fire_broadcast"), IsEmpty());
    EXPECT_EQ(neighbour.TakeOne("fire_broadcast").Long("gold"), 5);

    // Bullet 2 was refused when it was fired, so it cannot catch anything.
    shooter.Hit(2, clownfish);
    EXPECT_EQ(shooter.TakeOne("catch_failed").Int("reason"), 2);
    shooter.Hit(1, clownfish);
    // Bullet 1 is already spent on the first fish, so this hit must not earn a second reward.
    shooter.Hit(1, clownfish + 1);
    // A worth of 3 at a multiple of 20 makes 60, of which nine tenths are paid: 54. Added to the 5
    // gold left, that gives the 59 checked next.
    EXPECT_EQ(Reward(shooter.TakeOne("catch_success"), 1), 54);
    EXPECT_EQ(shooter.TakeOne("chg").At("ud").Long("chip"), 59);
    EXPECT_EQ(neighbour.TakeOne("catch_success").Int("fishId"), clownfish);

    neighbour.Fire(1);
    // The fish is already gone, so even a paid bullet fails, with reason 3 instead of the 2 for an
    // unpaid one.
    neighbour.Hit(1, clownfish);
    EXPECT_EQ(neighbour.TakeOne("catch_failed").Int("reason"), 3);
    // A newcomer's snapshot still lists the group and names its caught fish, so that the client
    // does not draw it.
    EXPECT_THAT(Join().Sit().At("groups").At(0).At("died").AsList<int>(), ElementsAre(clownfish));
}

TEST_F(StandInTable, ABoxIsPaidOnceHoweverTheSittingEnds) {
    // The four ways a sitting can end: the client claims the box, and claims it again; it leaves;
    // its connection drops; or the server is killed and the player logs in again. Each must lead
    // to the same gold.
    const std::function<void(TestClient&, int)> endings[] = {
        [](TestClient& client, int box) {
            for (int claim = 0; claim < 2; ++claim) client.Call("get_settle_box", Json::Object({{"boxId", box}}));
            client.Sync();
        },
        [](TestClient& client, int) {
            client.Call("leave");
            EXPECT_TRUE(client.TakeOne("leave").Bool("isForce"));
        },
        [&](TestClient&, int) { clients.clear(), server->Poll(1); },
        [&](TestClient&, int) { Kill(), TestClient(*server, LogInGuest("test-device-4")).Sync(); },
    };
    for (const auto& end : endings) {
        TestClient& client = Seated();
        // The id is copied because an ending may destroy the client, after which the reference
        // must not be used.
        const int userId = client.userId, koi = Release("summon_1");  // worth 50
        client.Fire(1);
        client.Hit(1, koi);
        // Under the item id 0xffff the count is not an amount but the id of the box, which the
        // claim has to name.
        const int box = static_cast<int>(Reward(client.TakeOne("catch_success"), 0xffff));
        // Only the shot's 10 gold is gone so far; the box holds the prize back until it is
        // settled.
        EXPECT_EQ(Gold(client), 990);
        end(client, box);
        // A worth of 50 at a multiple of 10 makes 500, of which nine tenths, 450, are paid.
        EXPECT_EQ(PlayerOf(userId).Count(kGold), 990 + 450);
    }
}

TEST_F(StandInTable, ReturnsTheSetShareOfWhatIsShot) {
    // The fixture's rule that hits always catch would make the share meaningless, so real odds are
    // needed here.
    SetRules("standin.catches=chance");
    Seated();
    server->With([](Backend& backend) {
        Seat& seat = *backend.links.front().seat;
        // One kind has a single fixed worth and the other has three tiers, so the share must hold
        // whether or not the prize itself varies.
        for (const FishKind& kind : {FishKind{.tiers = {2}}, FishKind{.tiers = {40, 60, 80}}}) {
            constexpr int kHits = 500'000;
            double won = 0;
            for (int hit = 0; hit < kHits; ++hit) {
                // Calls the server's own functions directly, without firing, since half a million
                // shots per kind would be far too slow over messages.
                if (RollCatch(seat, {1, &kind})) won += TakeFish(seat, {1, &kind}, kFirstWeapon).reward.at(kGold);
            }
            // The first weapon stakes 10 a hit, 5,000,000 in all, so between 4,600,000 and
            // 4,900,000 must come back. Fewer hits would let chance alone leave that band.
            EXPECT_NEAR(won / (kHits * 10), 0.95, 0.03);
        }
    });
}

TEST_F(StandInTable, RobotsMakeRoomForFourPlayersAndFollowTheirHost) {
    SetRules("standin.robots=3");
    TestClient &host = Seated(), &guest = Seated();
    // The host and three robots fill the table, so a robot must give up its seat, and the guest
    // gets that very seat.
    EXPECT_EQ(host.TakeOne("leave").Int("seatId"), guest.seat);
    EXPECT_EQ(host.TakeOne("sit").At("info").Int("uid"), guest.userId);
    Run(4);
    EXPECT_EQ(guest.Take("game_send_robot_info").back().Int("userId"), host.userId);
    // Two robots are left once the guest has taken the third one's place.
    EXPECT_EQ(host.Take("game_send_robot_fire_msg").size(), 2u);

    // The guest is not the host, so its shot for the robot in seat 3 must vanish. That the
    // broadcast carries bullet 2 shows that the host's shot alone went through.
    guest.Fire(1, kFirstWeapon, 3);
    host.Fire(2, kFirstWeapon, 3);
    for (TestClient* client : {&host, &guest}) EXPECT_EQ(client->TakeOne("fire_broadcast").Int("bulletId"), 2);
    // The robot's shot is not charged to the host that sent it.
    EXPECT_EQ(Gold(host), 1000);
    // The host shoots for a robot, but does not spend its gold on what a robot never does.
    host.Call("smile", Json::Object({{"smileId", 11301}, {"toSeatId", host.seat}, {"seatId", 3}}));
    Run(0.25);
    EXPECT_THAT(host.Take("table_smile"), testing::IsEmpty());

    host.Call("leave");
    Run(0.25);
    // The robots need a new host as soon as theirs leaves, or nobody would shoot for them.
    EXPECT_EQ(guest.Take("game_send_robot_info").back().Int("userId"), guest.userId);
    // The guest and three more players make four, each newcomer pushing out a robot where needed.
    // The fifth has to open another table.
    for (int more = 0; more < 3; ++more) EXPECT_EQ(Seated().tableId, guest.tableId);
    EXPECT_NE(Seated().tableId, guest.tableId);
}

TEST_F(StandInTable, TheSeaNeverEmptiesAndEveryAlertIsEnded) {
    SetRules("standin.schedule=all\nstandin.robots=3");
    TestClient& client = Seated();
    // Looks at the sea every two seconds for 340 seconds, long enough for three boss waves and one
    // tide.
    for (int second = 0; second < 340; second += 2) {
        int swimming = 0;
        server->With([&](Backend& backend) {
            const Sea& sea = backend.State<Tables>().front().sea;
            for (const Group& group : sea.Groups()) {
                // A survivor counts only if Find knows it at this moment, so a fish that is listed
                // but not in the water does not help.
                for (const int id : group.Survivors()) swimming += sea.Find(id).has_value();
            }
        });
        ASSERT_GE(swimming, 10) << "after " << second << " s";
        Run(2);
    }
    std::vector<std::string> alerts = client.TakeKeys();
    std::erase_if(alerts,
                  [](const std::string& key) { return !key.starts_with("boss_") && !key.starts_with("tide_"); });
    // Equal counts show that no boss alert is left without its end. The tide's alerts, which come
    // once, are also checked for their order below.
    for (const char* alert : {"boss_warning", "boss_start", "boss_clear"})
        EXPECT_EQ(std::count(alerts.begin(), alerts.end(), alert), 3) << alert;
    std::erase_if(alerts, [](const std::string& key) { return key.starts_with("boss_"); });
    EXPECT_THAT(alerts, ElementsAre("tide_warning", "tide_start", "tide_clear"));
}

TEST_F(StandInTable, TheSettingsNameTheBossesInTurnAndBringTheWorldBossSooner) {
    // The golden pig is put off beyond the 305 seconds of this test, so it cannot get in the way
    // of the bosses.
    SetRules(
        "standin.schedule=all\nstandin.bosses=1537,1526\nstandin.world_boss_first=30\nstandin.golden_pig_first=9999");
    TestClient& client = Join();
    Change(client.userId, R"({"level": 100, "gold": 100000000, "weapon": 2136})");
    client.Sit(28002);
    Run(35);
    EXPECT_THAT(client.Take("game_big_nian_start"), testing::SizeIs(1));
    // The first boss's wave falls in the world boss's visit, which it leaves to it.
    Run(270);
    std::vector<std::string> bosses;
    for (const Json& added : client.Take("add_group")) {
        const std::string track = added.At("groups").At(0).String("grpId");
        if (track.starts_with("boss_")) bosses.push_back(track);
    }
    // The order begins with 1537 although a wave was given up to the world boss, so a wave passed
    // over does not use up a name.
    EXPECT_THAT(bosses, ElementsAre("boss_1537", "boss_1526"));
}

TEST_F(StandInTable, OverlappingFreezesShiftTheScheduleAsTheClientsDo) {
    TestClient &first = Seated(), &second = Seated();
    const int koi = Release("summon_1");  // gone after 23 s
    const int entered = first.TakeOne("add_group").At("groups").At(0).Int("enT");
    Use(first, 5102);
    const double began = first.TakeOne("skill_freeze").Double("frozenTime");
    Run(6.25);
    // The second freeze starts while the first still holds, so the two must merge into one pause
    // instead of adding up their full lengths.
    Use(second, 5102);
    Run(9);
    // At 15.25 s the first freeze alone would be over; the second keeps the sea still.
    EXPECT_THAT(first.Take("freeze_release"), IsEmpty());
    Run(15);
    const double frozen = first.TakeOne("freeze_release").Double("releaseTime") - began;
    EXPECT_EQ(frozen, 16);
    // The entry time in a newcomer's snapshot moves by the whole pause of 16 s, so it sees the
    // fish where the others see them.
    EXPECT_EQ(Join().Sit().At("groups").At(0).Int("enT"), entered + frozen);
    first.Fire(1);
    // By now 30.25 s have passed, more than the koi's 23 s. Less the 16 s of the pause it has swum
    // for only 14.25 s, so it can still be caught.
    first.Hit(1, koi);
    first.TakeOne("catch_success");
}

TEST_F(StandInTable, ACrowdedSeaRefusesSummonsSoThatANewcomerCanReadItsSnapshot) {
    TestClient& summoner = Seated(R"({"diamonds": 100})");
    server->With([&](Backend& backend) {
        // Fills the sea to its limit directly, past the check that a summon has to go through.
        for (int group = 0; group < Sea::kMostGroups; ++group)
            Spawn(backend.State<Tables>().back(), backend.catalogue.Track("group_8"));
    });
    Use(summoner, 5103, 1);
    EXPECT_EQ(summoner.TakeOne("magicLamp").String("msg_key"), "string_refused_cooling");
    // Measured with the sea as full as summons may find it, the reply must stay under half of what
    // the client can inflate, which leaves room for growth.
    EXPECT_LT(Join().Sit().Dump().size(), NetCoder::kMaxInflatedSize / 2);
}

TEST_F(StandInTable, FuryIsPaidForDoublesTheCostAndEnds) {
    // No fury item and 45 diamonds: paying with the item must fail, while 45 covers two furies at
    // 20 each. The second refusal is thus for cooling and not for want of money.
    TestClient& client = Seated(R"({"diamonds": 45, "items": {"3104": 0}})");
    const auto aim = [&] {
        client.Call("skill", Json::Object({{"subAction", "fish"}, {"skillId", 5104}, {"fId", 9}}));
    };
    Use(client, 5104);
    EXPECT_EQ(client.TakeOne("storm_use").String("msg_key"), "string_refused_item");
    Use(client, 5104, 1);
    EXPECT_TRUE(client.TakeOne("storm_use").Bool("useDmd"));
    Use(client, 5104, 1);
    EXPECT_EQ(client.TakeOne("storm_use").String("msg_key"), "string_refused_cooling");
    // One fury is charged, 45 - 20 = 25; the two refused tries cost nothing.
    EXPECT_EQ(client.TakeOne("chg").At("ud").Int("diamond"), 25);

    aim();
    client.Fire(1);
    // Outlasts the fury, so the second aim and the second shot fall after its end.
    Run(18);
    aim();
    client.Fire(2);
    // The first fury is an achievement too.
    EXPECT_THAT(client.Take("game_get_achievement_detail"), testing::SizeIs(1));
    client.Take("module_tip_update");
    // One storm_fish for two aims shows that aiming is ignored once the fury is released.
    EXPECT_THAT(client.TakeKeys(), ElementsAre("storm_fish", "fire_response", "storm_release", "fire_response"));
    // The shot during the fury costs double, 20, and the one after it the usual 10.
    EXPECT_EQ(Gold(client), 1000 - 20 - 10);
}

TEST_F(StandInTable, AnEmoteCostsGoldAndChatReachesTheSenderToo) {
    TestClient &sender = Seated(R"({"gold": 4000})"), &target = Seated();
    // Seat 4 is empty and costs nothing. The first emote to the target costs 3000 of the 4000
    // gold, and the 1000 left cannot pay for another. An empty msg_key marks the one that went
    // through.
    for (const int seat : {4, target.seat, target.seat})
        sender.Call("smile", Json::Object({{"smileId", 11301}, {"toSeatId", seat}}));
    std::vector<std::string> refusals;
    for (const Json& reply : sender.Take("table_smile")) refusals.push_back(reply.String("msg_key"));
    EXPECT_THAT(refusals, ElementsAre("string_refused_nobody", "", "string_refused_gold"));
    EXPECT_EQ(target.TakeOne("table_smile").Int("toCharm"), 1);
    EXPECT_EQ(Gold(sender), 1000);

    target.Ask("table_chat", "", Json::Object({{"msg", "你好"}}));
    for (TestClient* client : {&target, &sender}) EXPECT_EQ(client->TakeOne("table_chat").Int("seatId"), target.seat);
}

TEST_F(StandInTable, TheForgeTakesNothingUnlessAllIsThere) {
    // One diamond short of the price of 20, so that the diamonds alone stand in the way of the
    // plain forging.
    TestClient& client =
        Seated(R"({"weapon": 2136, "diamonds": 19, "items": {"3111": 5, "3112": 5, "3113": 5, "3114": 5}})");
    const auto forge = [&](int withEssence) {
        client.Ask("game", "wpForge", Json::Object({{"spar", withEssence}}));
        return client.TakeOne("wpForge").Int("reason");
    };
    EXPECT_EQ(forge(1), 3);
    EXPECT_EQ(forge(0), 4);
    Change(client.userId, R"({"diamonds": 20})");
    // Only the diamonds were set again, so this success has to be paid from the materials that the
    // two refusals left in place.
    EXPECT_EQ(forge(0), 0);
    EXPECT_EQ(forge(0), 2);
    EXPECT_EQ(PlayerOf(client.userId).weapon, 2137);
}

TEST_F(StandInTable, ProgressOpensTheNextRoomAndSurvivesAKill) {
    // One experience point below the next level and one weapon below what room 28002 asks for, so
    // a single catch and a single upgrade are enough to cross both.
    TestClient& client = Seated(R"({"weapon": 2113, "level": 1, "exp": 99, "gold": 3000})");
    const int userId = client.userId, clownfish = Release("tide_1");
    client.Fire(1);
    client.Hit(1, clownfish);
    EXPECT_EQ(client.TakeOne("lvup").Int("uLv"), 2);
    client.Ask("game", "quick_start", Json::Object({{"roomId", 28002}}));
    EXPECT_NE(client.TakeOne("quick_start").Int("reason"), 0);

    client.Sit();
    client.Call("gup");
    EXPECT_EQ(client.TakeOne("gup").Int("gLv"), 2114);
    // The wire's room id is the room times 10000 plus a remainder below 10000, which the integer
    // division drops.
    EXPECT_EQ(client.Sit(28002).Int("roomId") / 10000, 28002);
    const Player before = PlayerOf(userId);
    Kill();
    // The description is compared as a whole, so anything that a kill loses or resets shows up,
    // not just gold and weapon.
    EXPECT_EQ(PlayerOf(userId).Describe().Dump(), before.Describe().Dump());
}

TEST_F(StandInTable, ABombPaysEachFishOnceAndOnlyAfterItsShot) {
    TestClient& client = Seated(R"({"items": {"3110": 1, "3106": 1}})");
    const int fishId = Release("tide_1");
    const auto step = [&](std::string_view name) {
        // The report names the same fish twice and adds the id 60000, which no released fish here
        // has; neither may add to the prize.
        client.Call("skill", Json::Object({{"subAction", name},
                                           {"skillId", 5110},
                                           {"loc", Json::Array({0, 0})},
                                           {"catched", Json::Array({fishId, fishId, 60000})}}));
    };
    Use(client, 5110);
    // A second weapon is refused while the bomb is still armed, even though its item is there.
    Use(client, 5106);
    EXPECT_EQ(client.TakeOne("laser_use").String("msg_key"), "string_refused_armed");
    // The first explosion comes before the shot and is ignored, the second pays, and the third
    // finds the bomb used up.
    for (const char* name : {"explode", "shot", "explode", "explode"}) step(name);
    const Json blast = client.TakeOne("nbomb_explode");
    EXPECT_GT(blast.Long("win"), 0);
    // The fish's own share equals the whole win, so neither its second mention nor the unknown id
    // was paid.
    EXPECT_EQ(blast.At("catched").Long(std::to_string(fishId)), blast.Long("win"));
    EXPECT_EQ(Gold(client), 1000 + blast.Long("win"));
}

// The client learns of a weapon given back at once, as the item or the diamonds that it was paid with; one that has
// struck a fish is not given back.
TEST_F(StandInTable, AWeaponThatNeverHadItsTurnIsGivenBackAndTheClientIsTold) {
    struct Case {
        int skill, withDiamonds;
        bool spent;    ///< its beam touched a fish
        int returned;  ///< the wire's item id, 0 for nothing
    };
    // Paid with the item, the weapon comes back as wire id 13106, which is item 3106 with a 1 in
    // front. Paid in diamonds, it comes back as 10102.
    for (const Case& weapon : {Case{5106, 0, false, 13106}, {5110, 1, false, 10102}, {5106, 0, true, 0}}) {
        SCOPED_TRACE(fmt::format("skill {} diamonds {} spent {}", weapon.skill, weapon.withDiamonds, weapon.spent));
        TestClient& client = Seated(R"({"items": {"3106": 1}, "diamonds": 1000})");
        Use(client, weapon.skill, weapon.withDiamonds);
        if (weapon.spent) {
            const int fishId = Release("tide_1");
            for (const char* step : {"shot", "penetrate"}) {
                client.Call("skill", Json::Object({{"subAction", step},
                                                   {"skillId", weapon.skill},
                                                   {"fId", fishId},
                                                   {"loc", Json::Array({0, 0})}}));
            }
        }
        client.Call("leave");
        client.Sync();
        const std::vector<Json> replies = client.Take("skill_return");
        // Sizes the replies before any is read, since the spent weapon gives none to look at.
        ASSERT_EQ(replies.size(), weapon.returned ? 1u : 0u);
        if (!weapon.returned) continue;
        EXPECT_EQ(replies[0].Int("skillId"), weapon.skill);
        EXPECT_EQ(replies[0].At("gain").Int("itemId"), weapon.returned);
        EXPECT_GT(replies[0].At("gain").Long("count"), 0);
        // Holds for both ways of paying: the item is either given back or was never touched, and
        // the diamonds likewise.
        EXPECT_EQ(PlayerOf(client.userId).Count(3106), 1);
        EXPECT_EQ(PlayerOf(client.userId).Count(kDiamonds), 1000);
    }
}

TEST_F(StandInTable, ANewcomerHearsOfAHeldLaserAndOfTheWorldBoss) {
    TestClient& owner = Seated(R"({"items": {"3107": 1}})");
    // Used but not fired, so the laser is still held when the newcomer sits down.
    Use(owner, 5107);
    owner.Sync();
    server->With([](Backend& backend) { AnnounceWorldBoss(backend.State<Tables>().back()); });
    Run(12);
    TestClient& newcomer = Join();
    newcomer.Sit();
    EXPECT_EQ(newcomer.TakeOne("laser_use").Int("skillId"), 5107);
    EXPECT_EQ(newcomer.TakeOne("bigNianInfo").Int("bigNianStat"), 2);
    newcomer.Ask("game", "server_big_nian_get_reward", Json::Object({{"bigNianVersion", 1}}));
    // The newcomer has not fought the boss, so it has no prize to collect.
    EXPECT_EQ(newcomer.TakeOne("game_server_big_nian_get_reward").Int("code"), 1);
}

// A rank of the dearest room's table is paid whole only there; in room 28002 every prize, items too, is 300 / 8000 of
// it.
TEST_F(StandInTable, TheWorldBossPaysEveryRankPrizeInProportionToTheRoom) {
    TestClient& fighter = Join();
    Change(fighter.userId, R"({"level": 100, "gold": 10000000, "diamonds": 0, "weapon": 2114})");
    fighter.Sit(28002);
    const int boss = CallTheWorldBoss();
    ASSERT_NE(boss, 0);
    FightUntilDead(fighter, boss, 2114);
    // Read after the fight, because the shots themselves change the gold.
    const int64_t goldBefore = Gold(fighter);
    fighter.Ask("game", "server_big_nian_get_reward", Json::Object({{"bigNianVersion", 1}}));
    EXPECT_EQ(fighter.TakeOne("game_server_big_nian_get_reward").Int("code"), 0);
    // This is 500,000 x 300 / 8000.
    EXPECT_EQ(Gold(fighter) - goldBefore, 18'750);
    EXPECT_EQ(PlayerOf(fighter.userId).Count(kDiamonds), 4);
    // Scaled by 300 / 8000, a worth of 80,000 shrinks to 3,000, far too little for a whole laser.
    EXPECT_EQ(PlayerOf(fighter.userId).Count(3108), 0) << "a laser worth 80,000 is no prize of the cheap room";
}

// The history lists the day's rounds by when they ended: the killer's name as a list of one, the one that got away
// with no killer, and each round's fighters by damage.
TEST_F(StandInTable, TheWorldBossHistoryRanksTheDaysRoundsAndItsIntroTheDaysItComes) {
    TestClient& fighter = Join();
    Change(fighter.userId, R"({"level": 100, "gold": 10000000, "weapon": 2114})");
    fighter.Sit(28002);
    fighter.Ask("game", "big_nian_rank_info", Json::Object({{"dtStr", ""}}));
    EXPECT_TRUE(fighter.TakeOne("game_big_nian_rank_info").At("rankInfo").Members().empty()) << "no round yet";

    const int boss = CallTheWorldBoss();
    ASSERT_NE(boss, 0);
    FightUntilDead(fighter, boss, 2114);
    // Three rounds follow one another: the first boss is killed, this one is hit once and swims
    // off, and the third is never shot at.
    const int escaping = CallTheWorldBoss();
    fighter.Fire(1, 2114);
    fighter.Hit(1, escaping);
    // Lets the visit run out, which ends the round without a killer.
    Run(70);
    CallTheWorldBoss();
    Run(70);
    fighter.TakeKeys();

    fighter.Ask("game", "big_nian_rank_info", Json::Object({{"dtStr", ""}}));
    const std::vector<JsonMember> rounds = fighter.TakeOne("game_big_nian_rank_info").At("rankInfo").Members();
    ASSERT_EQ(rounds.size(), 2u) << "a round that nobody fought is no history";
    EXPECT_NE(rounds[0].key, rounds[1].key);
    const Json killed = rounds[0].value, escaped = rounds[1].value;
    EXPECT_EQ(escaped.Int("catchUserId"), 0);
    // Without a killer the name is an empty string, while a killed round carries a list, so a
    // reader has to handle both shapes.
    EXPECT_EQ(escaped.At("catchUserName"), Json(""));
    EXPECT_EQ(escaped.At("rank").Elements()[0].Long("damage"), 300) << "one shot of the cannon of multiple 300";
    EXPECT_EQ(killed.Int("catchUserId"), fighter.userId);
    EXPECT_EQ(killed.At("catchUserName").Elements()[0], Json(PlayerOf(fighter.userId).name));
    ASSERT_EQ(killed.At("rank").Elements().size(), 1u);
    EXPECT_EQ(killed.At("rank").Elements()[0].Int("userId"), fighter.userId);
    EXPECT_GT(killed.At("rank").Elements()[0].Long("damage"), 0);

    // An empty dtStr means today, and any other value picks the day it names.
    fighter.Ask("game", "big_nian_rank_info", Json::Object({{"dtStr", "20000101"}}));
    EXPECT_TRUE(fighter.TakeOne("game_big_nian_rank_info").At("rankInfo").Members().empty()) << "another day";

    fighter.Ask("game", "get_bigNianInfo");
    EXPECT_TRUE(fighter.TakeOne("game_get_bigNianInfo").At("dayList").Elements().empty())
        << "the boss keeps no timetable of its own here";
    // The intro follows the schedule rule at the time of asking, so the same request now gives a
    // list of seven days.
    SetRules("standin.schedule=all");
    fighter.Ask("game", "get_bigNianInfo");
    const Json intro = fighter.TakeOne("game_get_bigNianInfo");
    EXPECT_EQ(intro.At("dayList").Elements().size(), 7u);
    EXPECT_EQ(intro.At("dayList").Elements()[0], Json(intro.String("startDate")));
    const Json first = intro.At("rankRewards").Elements()[0].Elements()[0];
    EXPECT_EQ(first.Int("itemId"), kGold);
    // The same 18,750 that the reward test sees paid out, so what is announced and what is paid
    // must be changed together.
    EXPECT_EQ(first.Long("count"), 18'750) << "what the first rank is paid in this room";
}

// A seat fires no faster than its cannon allows: the network may bunch an honest client's shots, but a flood is refused
// unpaid (verdict 3), and the swift wing's faster pace is its owner's.
TEST_F(StandInTable, ShotsFasterThanTheCannonAllowsAreRefusedUnpaid) {
    // Counts the answers by reason: 0 is accepted, 3 is too fast. Comparing whole maps also fails
    // on any other reason.
    const auto fire = [](TestClient& shooter, int shots, double seconds) {
        std::map<int, int> verdicts;
        for (int shot = 0; shot < shots; ++shot) {
            shooter.Fire(shot % 200 + 1);
            for (const Json& response : shooter.Take("fire_response")) ++verdicts[response.Int("reason")];
            Clock::Advance(seconds);
        }
        return verdicts;
    };
    TestClient& flooder = Seated(R"({"gold": 100000})");
    // Without any time between them, five shots pass as a bunch and 95 are refused. Only the five
    // cost their 10 gold.
    EXPECT_EQ(fire(flooder, 100, 0), (std::map<int, int>{{0, 5}, {3, 95}}));
    EXPECT_EQ(Gold(flooder), 100000 - 5 * 10);

    TestClient& honest = Seated(R"({"gold": 100000})");
    EXPECT_EQ(fire(honest, 100, 0.2), (std::map<int, int>{{0, 100}}));
    const auto bunched = [&] {
        std::map<int, int> verdicts;
        for (int burst = 0; burst < 20; ++burst) {
            for (auto& [verdict, count] : fire(honest, 4, 0)) verdicts[verdict] += count;
            Clock::Advance(0.8);
        }
        return verdicts;
    };
    // Four shots per 0.8 s is the same average as one per 0.2 s, so bunching alone must not be
    // punished.
    EXPECT_EQ(bunched(), (std::map<int, int>{{0, 80}})) << "four shots at once, every 0.8 s";
    // The run has to be long, as the allowance for bunches hides a slight excess at first. Here
    // 150 shots take 25 s, in which a pace of 0.2 s gives 125.
    EXPECT_TRUE(fire(honest, 150, 1.0 / 6).contains(3)) << "faster than the cannon";

    TestClient& winged = Seated(R"({"gold": 100000, "items": {"3902": 100}})");
    // Item 3902 is the swift wing: the very pace that was just refused now passes without a single
    // refusal.
    EXPECT_EQ(fire(winged, 150, 1.0 / 6), (std::map<int, int>{{0, 150}}));
}

TEST_F(StandInTable, TheWorldBossVisitsOnlyTheRoomsAboveTheFirst) {
    SetRules("standin.schedule=all");
    for (const auto& [room, visits] : {std::pair{28001, 0u}, {28002, 1u}}) {
        TestClient& client = Join();
        Change(client.userId, R"({"level": 100, "gold": 100000000, "weapon": 2136})");
        // Level, gold and weapon suffice for both rooms, so the room is the one thing that
        // differs.
        client.Sit(room);
        Run(360);
        EXPECT_EQ(client.Take("game_big_nian_ready").size(), visits) << room;
        client.Call("leave");
    }
}

TEST_F(StandInTable, TheGreatVisitorsComeToATableOneAtATime) {
    // The world boss would come while the ice dragon swims, and the waves' bosses, the golden pig and the small
    // monster would fall among them.
    SetRules("standin.schedule=all\nstandin.catches=never\nstandin.world_boss_first=425");
    TestClient& client = Join();
    Change(client.userId, R"({"level": 100, "gold": 100000000, "weapon": 2136})");
    client.Sit(28002);
    std::set<std::string> seen;
    for (int second = 0; second < 1100; ++second) {
        Run(1);
        std::vector<std::string> here;
        server->With([&](Backend& backend) {
            const Sea& sea = backend.State<Tables>().front().sea;
            for (const Group& group : sea.Groups()) {
                const std::string& track = group.track->name;
                const bool great = track.starts_with("boss_") || track.starts_with("icedrg_") ||
                                   track.starts_with("smallnian_") || track == "bignian_01" || track == "golden_pig";
                // A group may be listed while its fish is not in the water, so the first fish is
                // looked up as well.
                if (great && sea.Find(group.firstId)) here.push_back(track);
            }
        });
        seen.insert(here.begin(), here.end());
        ASSERT_LE(here.size(), 1U) << testing::PrintToString(here) << " at " << second << " s";
    }
    // Guards against an empty success: a sea into which no visitor ever came would also pass the
    // check on one at a time.
    EXPECT_THAT(seen, testing::IsSupersetOf({"icedrg_1508", "bignian_01", "smallnian_1602", "golden_pig"}));
}

TEST_F(StandInTable, AFishsWeaponPaysOnceWhetherItsClientReportsFallsSilentOrLeaves) {
    // The track that brings the fish, the message that hands over its weapon, and the name shared
    // by the client's report and the server's answer.
    struct Armed {
        const char *track, *grant, *strike;
    };
    for (const Armed& fish : {Armed{"special_1401", "drill_get", "drill_explode"},
                              {"special_1407", "sbomb_get", "sbomb_burst"},
                              {"special_1403", "drammer_get", "drammer_fire"},
                              {"special_1409", "rulaishenzhang_get", "rulaishenzhang_fire"}}) {
        for (const std::string_view ending : {"reports", "falls silent", "leaves"}) {
            SCOPED_TRACE(fmt::format("{} {}", fish.track, ending));
            TestClient& client = Seated();
            const int giver = Release(fish.track), small = Release("tide_1");
            client.Fire(1);
            client.Hit(1, giver);
            EXPECT_THAT(client.TakeKeys(), testing::Contains(fish.grant));
            // Read once the weapon is granted, so the cost of the shot and whatever the catch paid
            // at once stay out of the difference.
            const int64_t before = Gold(client);

            if (ending == "leaves") {
                client.Call("leave");
                client.Sync();
                // Leaving settles the weapon at once, with no strike to wait for.
                EXPECT_GT(Gold(client), before + 700);
            } else {
                const Json report = Json::Object({{"subAction", fish.strike},
                                                  {"drill_fishId", giver},
                                                  {"fIds", Json::Array({small, small, giver, 60000})}});
                // The loop runs for "reports" alone, and its second round checks that a repeated
                // report pays nothing more.
                for (int again = 0; again < 2 && ending == "reports"; ++again) client.Call("skill", report);
                client.Sync();
                // Long enough for the server to strike by itself when the client stays silent.
                Run(70);
                const Json strike = client.TakeOne(fish.strike);
                EXPECT_EQ(strike.At("catchedFids").Size(), ending == "reports" ? 1u : 0u);
                // Some weapons send the gain as an object with a chip field and others as a plain
                // number; either way it must equal what the player got.
                EXPECT_EQ(Gold(client) - before,
                          strike.At("gain").IsObject() ? strike.At("gain").Long("chip") : strike.Long("gain"));
            }
            // Drops the connections and lets the server notice, so the next case does not share a
            // table with this one.
            clients.clear(), server->Poll(1);
        }
    }
}

TEST_F(StandInTable, EveryFishWithAWeaponComesWithinTenMinutes) {
    SetRules("standin.schedule=all");
    TestClient& client = Join();
    std::set<std::string> tracks;
    // Fish already in the sea on arrival come in the snapshot and later ones through add_group, so
    // both are needed to see them all.
    for (const Json& group : client.Sit().At("groups").Elements()) tracks.insert(group.String("grpId"));
    Run(600);
    for (const Json& added : client.Take("add_group")) tracks.insert(added.At("groups").At(0).String("grpId"));
    for (const int kind : {1401, 1402, 1403, 1406, 1407, 1408, 1409, 1410})
        EXPECT_THAT(tracks, testing::Contains(fmt::format("special_{}", kind)));
}

}  // namespace
}  // namespace reef::standin
