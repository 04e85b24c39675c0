/*
 * Runs the battle scene on a simulated clock: paths and tracks are parsed, fish and bullets are
 * queued in their managers, and frames of the world turn the queues into nodes under a GameView.
 * Tests then read the scene, the events heard and the messages sent. Much of the state is global
 * (Game, Path, Track, Content), so the fixture builds it afresh in a fixed order, and a test that
 * swaps the mounted content has to put it back.
 */
#include "engine/scene/world.h"

#include <gmock/gmock.h>

#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/bullets/bullet_node.h"
#include "battle/engine/fish/fish_collider.h"
#include "battle/engine/fish/fish_node.h"
#include "battle/engine/game_view.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/engine/paths/path.h"
#include "battle/engine/paths/track.h"
#include "battle/engine/play.h"
#include "battle/engine/position.h"
#include "battle/engine/robots/robot_model.h"
#include "battle/engine/seats/player_battery.h"
#include "battle/engine/seats/player_weapon.h"
#include "battle/engine/seats/player_wing.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/battle_ids.h"
#include "config/cannons.h"
#include "core/assets/asset.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/events/skill_events.h"
#include "core/utils/server_clock.h"
#include "engine/base/clock.h"
#include "engine/base/members.h"
#include "engine/resources/content.h"
#include "engine/scene/template.h"
#include "tests/support/client_fixture.h"
#include "tests/support/packed_content.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kStart = 1'780'000'000;
// Does not fit in 32 bits, so an id that is narrowed on its way would no longer match.
constexpr int64_t kRobotId = 5'000'000'000;

/// The own player at seat 1 and a robot at seat 2, in a sea with one path: from left to right through the middle, in 10
/// s.
class BattleWorldTest : public ClientFixture {
protected:
    BattleWorldTest() {
        // Simulate takes milliseconds and SetServerTime seconds; both must name the same moment,
        // because fish positions follow from the time since they entered.
        Clock::Simulate(kStart * int64_t{1000});
        Utils::SetServerTime(kStart, kStart);
        Position::Init();
        // The way is 1068 - 68 = 1000 units at speed 100, hence 10 s. The inner handles lie at a
        // third and two thirds of it (401.33 and 734.67), which keeps the pace even: after t
        // seconds a fish is at UI x = 100 * t - 500.
        Path::Parse("1|x|68,320,0;1068,320,0|0,0,401.33,320;734.67,320,0,0|100");
        // The first line is skipped as a header. The fields are the fish resource, the enter and
        // exit times in seconds within the group, and the path id.
        Track::Parse("one", "header\n1111|0|10|1");
        Game::players = std::make_shared<Players>();
        Seat(kUserId, 1);
        Seat(kRobotId, 2);
        Game::play = std::make_shared<Play>();
        Game::fishManager = std::make_shared<FishManager>();
        Game::bulletManager = std::make_shared<BulletManager>();
        Game::seatId = 1;
        Game::playing = true;
        // Both roots are the view's own object, so its child count and child components cover fish
        // and bullets alike.
        world = Template::Compile(R"(<GameView fishRoot="@." bulletRoot="@."/>)", "world.xml")
                    ->Instantiate()
                    ->GetComponent<GameView>();
        // Takes out what the setup itself sent, so that SentKeys shows only messages of the test
        // body.
        net.Sent();
    }

    static void Seat(int64_t userId, int seatId) {
        const auto player = std::make_shared<PlayerInfo>();
        player->userId = userId;
        player->seatId = seatId;
        player->gold = 1000;
        player->cannonId = 1;
        // The current and the highest weapon are one shared object: a change through either
        // pointer shows in both.
        player->curWeapon = player->maxWeapon = std::make_shared<PlayerInfo::WeaponInfo>(2101);
        Game::players->PlayerEnter(player);
    }

    // Plays the time in frames of 0.025 s, so 0.05 is two frames and 1 is forty. Rounding matters,
    // since a quotient such as 5.1 / 0.025 may come out just below 204 and lose a frame. The clock
    // moves first, so that a step already sees the new time.
    static void Pass(float seconds) {
        constexpr float kFrame = 0.025f;
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            Clock::Advance(kFrame);
            World::Step(kFrame);
        }
    }

    static const PlayerInfo::WeaponInfo& Weapon() { return *Game::players->me()->curWeapon; }
    size_t BulletCount() const { return world->Object().GetComponentsInChildren<BulletNode>().size(); }

    Ref<GameView> world;
};

TEST_F(BattleWorldTest, APathIsTimedInDesignUnitsAndABadLineIsNamed) {
    // A straight way of 640 units at speed 320 takes 2 s. The carriage return and the empty line
    // at the end must not count as a path.
    Path::Parse("7|x|0,0,0;0,640,0|0,0,0,0;0,640,9,0,640,9|320,rotate_90\r\n\n");
    const auto path = Path::Get(7);
    ASSERT_EQ(path->times.size(), 11u);
    EXPECT_NEAR(path->times.back(), 2, 1e-3);
    EXPECT_NEAR(path->angles[3], -90, 1e-3);
    // The handles sit on the end points, so sample 2 of 10 is at 3 * 0.04 - 2 * 0.008 = 0.104 of
    // the way: 66.56 units, or 0.6656 in the view, measured from its lower edge at -3.2.
    EXPECT_NEAR(path->path[2].y, 0.6656 - 3.2, 1e-3);
    EXPECT_EQ(path->actions.size(), 1u);
    EXPECT_TRUE(Path::CheckTime(7, -1.9, 0));
    // Having entered 2.1 s ago, the fish would be past the end of a 2 s path; path 8 does not
    // exist.
    EXPECT_FALSE(Path::CheckTime(7, -2.1, 0) || Path::CheckTime(8, 0, 0));
    // The empty first line is skipped but still counted, so the message points at the line as an
    // editor shows it.
    EXPECT_THAT([] { Path::Parse("\n1|x|0,0,0;1,1,0|0,0,0,0|5"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("line 2")));
    EXPECT_TRUE(Path::Get(7));
}

TEST_F(BattleWorldTest, EveryShippedTrackHasItsFishAndPathsThatEndOffTheScreen) {
    Path::Init();
    for (const std::string& file : Content::List("paths/tracks/")) {
        // Cuts the bare name out of the file path: "paths/tracks/two.txt" gives "two".
        const std::string name = file.substr(file.rfind('/') + 1, file.rfind('.') - file.rfind('/') - 1);
        // This file is the list of the tracks, not a track.
        if (name == "0") continue;
        ASSERT_TRUE(Track::GetWaves(name)) << name << " is not in the list";
        for (const Track::Wave& wave : *Track::GetWaves(name)) {
            EXPECT_TRUE(Template::Find(fmt::format("fish/{}", wave.fishResId))) << name;
            // A path that ended inside the view would let the fish vanish before the player's
            // eyes.
            EXPECT_FALSE(Position::CheckInScreenView(Path::Get(wave.pathId)->path.back())) << name;
            // The wave has to last as long as its path, give or take a tenth of a second, or the
            // fish would be taken away on its way.
            EXPECT_GE(wave.exitTime - wave.enterTime, Path::Get(wave.pathId)->times.back() - 0.1f) << name;
        }
    }
}

TEST_F(BattleWorldTest, AMissingOrBrokenTrackFailsTheReloadAndKeepsTheLoadedTracks) {
    ASSERT_TRUE(Track::GetWaves("bignian_01"));
    // Mounts a track list and one track file, then loads them. The list is the first argument, and
    // a name in it without a file, like ghost, makes Init throw.
    const auto reload = [](std::string list, std::string track) {
        Content::MountFiles({{"paths/tracks/0.txt", std::move(list)}, {"paths/tracks/two.txt", std::move(track)}});
        Track::Init();
    };
    EXPECT_THAT([&] { reload("two\r\nghost\r\n", "header\n1101|0|5|1"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("ghost")));
    // The path id is missing from the line. The tracks loaded before must survive both failures;
    // only a reload that succeeds replaces them.
    EXPECT_THAT([&] { reload("two", "header\n1101|0|5"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("track two, line 2")));
    EXPECT_TRUE(Track::GetWaves("bignian_01"));
    EXPECT_FALSE(Track::GetWaves("two"));
    reload("two", "header\n1101|0|5|1");
    EXPECT_EQ(Track::GetWaves("two")->size(), 1u);
    EXPECT_FALSE(Track::GetWaves("bignian_01"));
    // Mounted content and tracks outlive the test, so the shipped ones are put back for the tests
    // that follow.
    MountPackedContent();
    Track::Init();
}

TEST_F(BattleWorldTest, TheScheduleOrdersAndThinsAGroup) {
    // Uses a manager of its own, so nothing reaches the scene. Fetch looks 1000 s ahead and
    // therefore hands out the entire group, until it returns nothing.
    const auto scheduled = [](std::string_view track, double enterTime, std::vector<int> died) {
        FishManager schedule;
        schedule.Cache(track, 500, enterTime, died);
        std::vector<int> ids;
        while (const auto wave = schedule.Fetch(1000)) ids.push_back(wave->fishId);
        return ids;
    };
    // The empty line takes no id: the three fish are 500, 501 and 502.
    for (const char* name : {"three", "boss_three"})
        Track::Parse(name, "header\n1101|0|5|1\n\n1101|2|20|1\n1101|2|8|1");
    // Fish 501 and 502 both enter at 2; the one that leaves at 8 comes before the one that leaves
    // at 20.
    EXPECT_THAT(scheduled("three", 30, {}), ElementsAre(500, 502, 501));
    EXPECT_THAT(scheduled("three", 30, {501}), ElementsAre(500, 502));
    // The group began 10 s ago, so the fish leaving at 5 and at 8 are already over and only the
    // one leaving at 20 is left.
    EXPECT_THAT(scheduled("three", -10, {}), ElementsAre(501));
    // In a boss group a single dead fish cancels the rest as well.
    EXPECT_THAT(scheduled("boss_three", 30, {501}), IsEmpty());
}

TEST_F(BattleWorldTest, AFishFollowsTheClockStandsThroughAFreezeAndLeaves) {
    // Entered 3 s ago: after one more second the fish has swum 4 s and is at 100 * 4 - 500 = -100.
    Game::fishManager->Cache("one", 9, -3);
    Pass(1);
    EXPECT_NEAR(world->GetFishPosUI(9).x, -100, 1);
    world->Freeze();
    Pass(8);
    // The two server times span the 8 s of the freeze, which must not count as swimming. One
    // second later the fish has swum 5 s and is in the middle.
    world->Unfreeze(kStart + 1, kStart + 9);
    Pass(1);
    EXPECT_NEAR(world->GetFishPosUI(9).x, 0, 1);
    EXPECT_EQ(world->GetFishAtPosition({0.2f, 0}), 9);
    EXPECT_EQ(world->GetFishAtPosition({0, 1}), 0);
    // 10.1 s of swimming is past the end of the path, so the node is removed, and asking for the
    // position of a fish that is gone gives zero.
    Pass(5.1f);
    EXPECT_EQ(world->Object().ChildCount(), 0);
    EXPECT_EQ(world->GetFishPosUI(9), Vec2(0));
}

TEST_F(BattleWorldTest, TwentyFishSpawnInAFrameAndAreaSamplingTakesOnlySmallOnes) {
    Track::Parse("gold", "header\n1201|0|10|1");
    // With the 24 below this makes 25 fish that are due at once. At most 20 appear in one frame,
    // so the other five wait for the next.
    Game::fishManager->Cache("gold", 100, -5.01);
    for (int id = 1; id <= 24; ++id) Game::fishManager->Cache("one", id, -5);
    Pass(0.025f);
    EXPECT_EQ(world->FishCount(), 20);
    Pass(0.025f);
    EXPECT_EQ(world->FishCount(), 25);
    EXPECT_EQ(world->GetFishAtPosition(Vec2(0)), 100) << "the higher priority wins";
    // The small fish share one point, so with a spacing of 1.5 only one of them is picked; the
    // gold fish at the same place is passed over.
    EXPECT_THAT(world->GetFishesInRangeEvenly(Vec2(0), 4, 1.5f), ElementsAre(24));
    EXPECT_THAT(world->GetFishesInRangeEvenly(Vec2(0), 0.4f, 1), IsEmpty());
}

TEST_F(BattleWorldTest, CollidersKeepTheirExactBounds) {
    const auto shape = [](std::string_view xml) {
        return Template::Compile(xml, "shape.xml")->Instantiate()->GetComponent<FishCollider>();
    };
    const auto box = shape(R"(<Node><FishColliderBox size="4 2 0"/></Node>)");
    const auto turned = shape(R"(<Node turn="90"><FishColliderBox size="4 2 2"/></Node>)");
    const auto circle = shape(R"(<Node scale="2"><FishColliderCircle radius=".5"/></Node>)");
    // The half sizes of the box are 2 and 1, and turning it by 90 degrees swaps them. The circle's
    // radius is 0.5 * 2 = 1, and its rim counts as a hit while the side of the box at x = 2 does
    // not.
    EXPECT_TRUE(box->CheckCollision({1.9f, 0.9f, 0}) && turned->CheckCollision({0, 1.9f, 0}) &&
                circle->CheckCollision({1, 0, 0}));
    EXPECT_FALSE(box->CheckCollision({2, 0, 0}) || turned->CheckCollision({1.9f, 0, 0}) ||
                 circle->CheckCollision({1.01f, 0, 0}));
    // These test a segment: it hits when it starts inside the box, and also when it crosses the
    // circle with both ends outside. With 9 as the last argument the next two miss, though in the
    // plane they do reach into the shapes.
    EXPECT_TRUE(box->CheckCollision({0, 0}, {5, 0}, 0) && circle->CheckCollision({-5, 0.9f}, {5, 0.9f}, 0));
    EXPECT_FALSE(box->CheckCollision({-5, 0}, {-0.01f, 0}, 9) || circle->CheckCollision({-5, 0}, {-0.01f, 0}, 9));

    // A bullet is only tested against the fish whose colliders' reach it lies in: no hit may lie beyond it.
    const auto skewed = shape(R"(<Node turn="30" scale="-1 2 1"><FishColliderBox size="3 1 1"/></Node>)");
    for (const auto& collider : {box, turned, circle, skewed}) {
        int hitsSeen = 0;
        for (float x = -4; x <= 4; x += 0.05f) {
            for (float y = -4; y <= 4; y += 0.05f) {
                if (!collider->CheckCollision(Vec3(x, y, 0))) continue;
                ++hitsSeen;
                EXPECT_LE(x * x + y * y, collider->SquaredReach())
                    << collider->Object().Path() << " at " << x << ", " << y;
            }
        }
        // Without a single hit the loop above would prove nothing.
        EXPECT_GT(hitsSeen, 0);
    }
}

TEST_F(BattleWorldTest, OnlyAShotQueuedHereIsReported) {
    // A bullet that arrives for another seat is shown but sends nothing; only CacheLocal leads to
    // a fire_verify.
    Game::bulletManager->Cache(2, 7, false, Weapon(), 0, 0, Vec2(0));
    Pass(0.05f);
    EXPECT_EQ(BulletCount(), 1u);
    EXPECT_THAT(net.SentKeys(), IsEmpty());
    Game::bulletManager->CacheLocal(1, false, Weapon(), 0, 0);
    Pass(0.05f);
    EXPECT_THAT(net.SentKeys(), ElementsAre("fire_verify"));
}

TEST_F(BattleWorldTest, BulletsBounceForEverAndClearingASeatFreesItsTenSlots) {
    Game::play->lastFirePtUI = {568, -280};  // along the bottom, into a wall
    // One more shot than a seat has slots: the eleventh is dropped, and the ten others must still
    // be flying after 20 s.
    for (int shot = 0; shot < 11; ++shot) Game::bulletManager->CacheLocal(1, false, Weapon(), 0, 0);
    Pass(20);
    ASSERT_EQ(BulletCount(), 10u);
    const SceneObject& bullet = world->Object().GetComponentInChildren<BulletNode>()->Object();
    const Vec3 before = bullet.Position();
    Pass(0.1f);
    EXPECT_NE(bullet.Position(), before);
    EXPECT_TRUE(Position::CheckInScreenView(bullet.Position()));

    // Bullet id 0 stands for the whole seat, not for one bullet.
    world->BulletDie(1, 0);
    EXPECT_EQ(Game::bulletManager->GetFireLength(1), 0);
}

TEST_F(BattleWorldTest, ALockedBulletOfAnUnknownWeaponStillArrivesAndOneWhoseFishDiesFliesOn) {
    Game::fishManager->Cache("one", 9, -5);
    Hear({Events::INNER_BULLET_HIT_FISH});
    // A copy, because Weapon() refers to the own player's weapon, which has to stay as it is.
    PlayerInfo::WeaponInfo unknown = Weapon();
    unknown.weaponId = 1;
    Game::bulletManager->Cache(2, 1, false, unknown, 0, 9, {1, 1});
    Pass(1.1f);
    EXPECT_EQ(heard.size(), 1u);

    Game::bulletManager->Cache(2, 2, false, Weapon(), 0, 9, {1, 1});
    // Two frames put the bullet in flight before its fish dies. It must then go on without a
    // target, able to collide, and raise no second hit.
    Pass(0.05f);
    world->FishDie(9, DieReason::CATCH);
    Pass(2);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(world->Object().GetComponentInChildren<BulletNode>()->enableCollide);
}

TEST_F(BattleWorldTest, ABulletThatStartsOnItsFishStillArrives) {
    Game::fishManager->Cache("one", 9, -5);
    Pass(0.05f);
    const Ref<FishNode> fish = world->GetFishNode(9);
    // Frozen, the fish stays where it is put next instead of going back to its path.
    fish->Freeze();
    const Vec2 muzzle = Position::GetFirePositionView(2) + Vec2(0, 1);
    // Shifts the object by the gap between anchor and muzzle, so that the anchor, which need not
    // be the object's origin, lands on the muzzle.
    fish->Object().SetLocalPosition(Vec2(fish->Object().LocalPosition()) + muzzle - fish->GetAnchor());
    Hear({Events::INNER_BULLET_HIT_FISH});
    Game::bulletManager->Cache(2, 1, false, Weapon(), 0, 9, {1, 1});
    Pass(0.075f);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(BattleWorldTest, OnlyItsHostSendsForARobotAndOnlyWhileTheWorldLasts) {
    // Names the host of the robot, then gives the robot a shot, a skill and a hit, and returns
    // what was sent after two frames. Doubled braces in the format strings become single ones in
    // the JSON.
    const auto order = [&](int64_t host) {
        net.Reply("game_send_robot_info",
                  fmt::format(R"({{"userId": {}, "robot_info": [{{"robot_id": {}, "seat_id": 2}}]}})", host, kRobotId));
        net.Reply("game_send_robot_fire_msg",
                  fmt::format(R"({{"userId": {}, "fire_type": 1, "fire_interval": 60}})", kRobotId));
        net.Reply("game_send_robot_skill_msg", fmt::format(R"({{"userId": {}, "skill_type": 5106}})", kRobotId));
        EventCenter::Trigger(Events::INNER_BULLET_HIT_FISH, {2, 1, 9, Vec2(1)});
        Pass(0.05f);
        return net.SentKeys();
    };
    EXPECT_THAT(order(kUserId + 1), IsEmpty());
    EXPECT_FALSE(RobotModel::isMyRobot(2));
    EXPECT_THAT(order(kUserId), ElementsAre("table_call/skill", "catch_verify", "table_call/skill", "fire_verify"));
    // The robot is known by its seat as well as by its user id.
    EXPECT_TRUE(RobotModel::isMyRobot(2) && RobotModel::isMyRobot(kRobotId));

    // The replies still name this player as the host, but without a world they must be ignored
    // quietly, with no message and no error.
    DestroyNow(world->Object());
    EXPECT_THAT(order(kUserId), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(BattleWorldTest, ALaserOrDrillModelTurnsToTheAimOrBeforeAnyToTheMiddle) {
    const auto battery = Asset::LoadPrefab<PlayerBattery>(World::Find("/main_canvas"), "ui_player", "player_battery");
    battery->Init(Game::players->Get(1));
    // Looks the weapon up afresh on each call, so it reads whichever model is shown by then.
    const auto modelAngle = [&] {
        return battery->Object().GetComponentInChildren<PlayerWeapon>()->Object().LocalAngle();
    };
    EXPECT_FLOAT_EQ(modelAngle(), 0) << "a cannon that was never aimed points straight out";

    EventCenter::Trigger(Events::LASER_BEGIN, {1, 5106});
    const float untilAimed = modelAngle();
    // The aim is half a UI unit beside the middle, which from the seat is less than a tenth of a
    // degree: hence the tolerance below.
    EventCenter::Trigger(Events::ROTATE_BATTERY, {kUserId, Vec2(0.5f, 0)});
    EXPECT_NE(untilAimed, 0) << "the laser turns to the middle of the screen";
    EXPECT_NEAR(untilAimed, modelAngle(), 0.1f);
    EventCenter::Trigger(Events::LASER_END, {1});

    EventCenter::Trigger(Events::ROTATE_BATTERY, {kUserId, Vec2(-300, 100)});
    const float aimed = modelAngle();
    for (const std::string_view event : {Events::DRILL_SET, Events::LASER_BEGIN}) {
        EventCenter::Trigger(event, {1, 5107});
        EXPECT_NEAR(modelAngle(), aimed, 0.01f) << event << " keeps the aim";
    }
}

TEST_F(BattleWorldTest, AnotherSeatsMissingCannonLeavesTheOwnSkinAlone) {
    const auto seatWith = [&](int seatId) {
        // The cannon is set up anew for each seat, before Init reads it. Its styles have no model,
        // so Init falls back to cannon 1, and only the own seat reports the change to the server.
        Config::RefreshCannon({2});
        Config::GetCannon(2)->style = {98, 99};
        Config::GetCannon(2)->maxLevel = 2;
        Game::players->Get(seatId)->cannonId = 2;
        Asset::LoadPrefab<PlayerBattery>(World::Find("/main_canvas"), "ui_player", "player_battery")
            ->Init(Game::players->Get(seatId));
        EXPECT_EQ(Game::players->Get(seatId)->cannonId, 1);
        return net.SentKeys();
    };
    EXPECT_THAT(seatWith(2), IsEmpty());
    EXPECT_THAT(seatWith(1), ElementsAre(testing::EndsWith("/chgGunCrg")));
}

}  // namespace
}  // namespace reef

namespace reef {
namespace {

// A template that names a top seat turns a wing put on during the battle; an unknown wing leaves the seat bare.
TEST_F(BattleWorldTest, AWingPutOnAtTheTableIsShownAndTurnedWhereTheTemplateSaysSo) {
    // Compiles a wing from a template and gives it the own player, who wears none yet.
    const auto wingOf = [](std::string_view xml) {
        const auto wing = Template::Compile(xml, "wing.xml")->Instantiate()->GetComponent<PlayerWing>();
        wing->Init(Game::players->me());
        return wing;
    };
    const Ref<PlayerWing> plain = wingOf("<PlayerWing/>"), top = wingOf(R"(<PlayerWing relativeSeat="3"/>)");
    EXPECT_EQ(top->Object().ChildCount(), 0);
    EventCenter::Trigger(Events::EVT_WING_DRESS, {kUserId, 3902});
    ASSERT_EQ(top->Object().ChildCount(), 1);
    EXPECT_EQ(top->Object().Child(0)->Name(), "13902");
    EXPECT_FLOAT_EQ(top->Object().Child(0)->LocalAngle(), 180);
    EXPECT_FLOAT_EQ(plain->Object().Child(0)->LocalAngle(), 0);
    EventCenter::Trigger(Events::EVT_WING_DRESS, {kUserId, 3999});
    // A step of no length lets the removal of the old wing take effect without moving time on.
    World::Step(0);
    EXPECT_EQ(top->Object().ChildCount(), 0);
}

TEST_F(BattleWorldTest, TheClipsOfTheBossesMayCallEveryEventTheyAreMadeWith) {
    Hear({"boss_year_cattle_run"});
    // The three names must be callable, as a clip calls by name; together they raise the event
    // listened for just once.
    const auto events = Template::Compile("<AnimationEvents/>", "events.xml")->Instantiate()->GetComponent<Component>();
    for (const char* name : {"Boss_1403_fire", "Boss_1403_start", "Boss_1525_Run"})
        EXPECT_NO_THROW(Described::Of(*events).Call(name)) << name;
    EXPECT_THAT(heard, ElementsAre("boss_year_cattle_run"));
}

}  // namespace
}  // namespace reef
