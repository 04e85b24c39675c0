// Activity drops, event flights, the quality level and the small effect components.

#include "battle/effects/drops/effect_drop.h"
#include "battle/engine/position.h"
#include "config/texts.h"
#include "engine/io/prefs.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "player/hall.h"
#include "tests/activities/activity_fixture.h"

namespace reef {
namespace {

// The seats must agree with Sit, which puts the player on seat 2; the other two are item ids.
constexpr int kOwnSeat = 2, kOtherSeat = 3, kCake = 3232, kFragment = 3579;

class EventEffects : public ActivityFixture {
protected:
    EventEffects() {
        Sit(28001);
        Position::Init();
    }
    ~EventEffects() override { EXPECT_THAT(errors, IsEmpty()); }

    static ObjectRef Make(const std::string& xml) {
        return Template::Compile(xml, "test")->Instantiate(World::Find("/main_canvas"));
    }

    // The icons join the layer as siblings of the button, which is why the test subtracts one from
    // the child count.
    static ObjectRef MakeDropLayer() {
        return Make(R"(<Node><Node name="button" at="-500 40">
                         <GameEffectCakeDrop name="cakes"/><GameEffectFragmentDrop name="fragments"/>
                       </Node></Node>)");
    }

    // Announces a catch. The icons wait until EndBoss is called with the same fishId.
    static void Drop(int fishId, int seatId, int itemId, int count) {
        const GameEffectDrop::CatchSuccessMsg caught{.item = {itemId, count}, .fishId = fishId, .seatId = seatId};
        EventCenter::Trigger("game_drop_boss_bgn", {caught, 0});
    }

    static void EndBoss(int fishId) { EventCenter::Trigger("boss_end", {fishId, 1402}); }
};

TEST_F(EventEffects, ADropWaitsForItsBossAndOnlyTheOwnSeatIsCredited) {
    const ObjectRef layer = MakeDropLayer();
    const auto icons = [&] { return layer->ChildCount() - 1; };
    Drop(1, kOwnSeat, kCake, 5);
    // Nothing is kept from a drop made while the activity is off, so ending boss 1 later shows no
    // icons either.
    EXPECT_THAT(Pending(), IsEmpty()) << "the anniversary is not on";

    Hall::activities = {"anniversary_celebration2021"};
    Drop(2, kOtherSeat, kCake, 50);
    Drop(2, kOtherSeat, kFragment, 2);
    Drop(3, kOwnSeat, kFragment, 3);
    // A second fragment drop from the same fish is ignored: 3 stays 3 instead of growing by 9. The
    // credit is queued at the drop, before the boss ends.
    Drop(3, kOwnSeat, kFragment, 9);
    EXPECT_THAT(Pending(), ElementsAre(Pair(kFragment, 3)));
    EndBoss(1);
    EXPECT_EQ(icons(), 0);

    EndBoss(2);
    // Another seat's drop is shown but not credited. Its 50 cakes and 2 fragments make 31 icons,
    // fewer than the 52 pieces.
    EXPECT_EQ(icons(), 31);
    EXPECT_THAT(Pending(), ElementsAre(Pair(kFragment, 3)));
    EndBoss(3);
    // The repeated end must not replay the drop: the count rises by 3 once, from 31 to 34.
    EndBoss(3);
    EXPECT_EQ(icons(), 34);
    Run(5);
    // The queued credit is released once the icons have landed, and they remove themselves.
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_EQ(icons(), 0);
}

TEST_F(EventEffects, AFragmentShowRemovesItselfAfterItsIcons) {
    const ObjectRef show =
        Make(R"(<Node><GameEffectFragment fishId="7" itemId="3101" seatId="3" itemCount="2"/></Node>)");
    EndBoss(7);
    Run(2.5f);
    EXPECT_EQ(show->ChildCount(), 2);
    Run(1);
    EXPECT_FALSE(show);
}

TEST_F(EventEffects, CompetitionFlightsReportTheWholeCountOnceAndLeaveNothing) {
    Watch({"competition_drop_fly_on_pos"});
    const auto revised = [](int count) {
        return fmt::format(R"(<Use template="effect/activity_drops/competition_drop_fly_revision" dropCnt="{}"
                                   itemId="3101" ptTo="400 200"/>)",
                           count);
    };
    const auto strung = [](int count) {
        return fmt::format(R"(<Node>
              <GameEffectCompetitionDropFly root="@root" mainProp="@main" smallProp="@small/*" dropCnt="{}" itemId="3101"/>
              <Node name="root"><Image name="main"/><Node name="small"><Image name="a"/><Image name="b"/></Node></Node>
            </Node>)",
                           count);
    };
    // A count of 0 must raise no event and still remove the flight. The larger counts check that
    // many icons lead to one report with the full number.
    for (const auto& [xml, count] :
         {std::pair(revised(0), 0), {revised(1), 1}, {revised(8), 8}, {strung(1), 1}, {strung(9), 9}}) {
        SCOPED_TRACE(xml);
        const ObjectRef flight = Make(xml);
        Run(4);
        EXPECT_FALSE(flight);
        EXPECT_EQ(TakeHeard().size(), count > 0 ? 1u : 0u);
        EXPECT_EQ(count > 0 ? args.at("competition_drop_fly_on_pos").Int(0) : 0, count);
    }
}

TEST_F(EventEffects, APearlRestsAndThenFlies) {
    const ObjectRef pearl = Make(R"(<Node><PearlFlyEffect ptFrom="100 0" ptTo="100 300"/></Node>)");
    // The pearl is still at its start after 1.9 seconds, on its way at 2.5 and gone by 3.1.
    Run(1.9f);
    EXPECT_EQ(Vec2(pearl->LocalPosition()), Vec2(100, 0));
    Run(0.6f);
    EXPECT_GT(pearl->LocalPosition().y, 50);
    Run(0.6f);
    EXPECT_FALSE(pearl);
}

TEST_F(EventEffects, ALowFrameRateLowersTheQualityStepByStep) {
    Prefs::SetInt("quality_level", 2);
    const ObjectRef effect = Make(R"(<Node>
          <GameQuality/> <EffectLevelController effectLevel_2="@middle" effectLevel_3="@high"/>
          <Node name="middle"/> <Node name="high" active="false"/>
        </Node>)");
    // "high" starts out inactive, so seeing it at quality level 2 proves that the controller
    // switched it on.
    const auto shown = [&] {
        return std::pair(effect->Find("middle")->ActiveSelf(), effect->Find("high")->ActiveSelf());
    };
    // Twenty seconds at 30 frames a second, longer than the 18 that lower the level below, must
    // change nothing.
    for (int frame = 0; frame < 20 * 30; ++frame) World::Step(1 / 30.f);
    EXPECT_EQ(shown(), std::pair(true, true));
    EXPECT_EQ(TakeBoxText(), "none");

    // The fixture plays 16 frames a second.
    for (const int level : {1, 0}) {
        // Each stretch at the slow rate takes off a single level, so level 1 still shows the
        // middle part and level 0 neither.
        Run(18);
        EXPECT_EQ(Prefs::GetInt("quality_level", 1), level);
        EXPECT_EQ(shown(), std::pair(level == 1, false));
        EXPECT_EQ(TakeBoxText(), Config::Str("string_zidongjiangdiyouxihuazhi"));
    }
    // Level 0 is the floor: the rate is as low as before, but the level stays and no message
    // appears.
    Run(18);
    EXPECT_EQ(Prefs::GetInt("quality_level", 1), 0);
    EXPECT_EQ(TakeBoxText(), "none");
}

TEST_F(EventEffects, ADelayStartsOverWhenItsObjectIsEnabledAgain) {
    const ObjectRef effect = Make(R"(<Node><EffectDelay delayTime="1"/><Node name="burst"/></Node>)");
    Run(0.75f);
    effect->SetActive(false);
    Run(1);
    effect->SetActive(true);
    // Enabled time now adds up to 1.5 seconds, beyond the delay of 1, yet the burst stays hidden
    // because the count began again at 0 on enabling. Another 0.5 makes 1.25 and shows it.
    Run(0.75f);
    EXPECT_FALSE(effect->Find("burst")->ActiveSelf());
    Run(0.5f);
    EXPECT_TRUE(effect->Find("burst")->ActiveSelf());
}

}  // namespace
}  // namespace reef
