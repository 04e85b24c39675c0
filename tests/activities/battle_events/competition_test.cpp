// The competition's button and the pieces of its screens.

#include "activities/battle_events/competition/competition.h"

#include "battle/effects/game_effect.h"
#include "battle/engine/position.h"
#include "engine/anim/animator.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/activities/activity_fixture.h"

namespace reef {
namespace {

using testing::_;
using testing::HasSubstr;

// Seats the player and gives the scene one GameEffect, because the competition's drops become
// children of that object while they fly. Flights looks nowhere else, so a flight parented to
// another object would look as if it had never started.
class Competition : public ActivityFixture {
protected:
    Competition() {
        Sit(28005);
        Position::Init();
        effects = SceneObject::Create("effects", World::Find("/main_canvas"))->AddComponent<GameEffect>();
    }

    static ObjectRef Make(const std::string& xml) {
        return Template::Compile(xml, "test")->Instantiate(World::Find("/main_canvas"));
    }

    ObjectRef MakeButton() {
        // The animator starts with no clip playing, so its state names competition_btn only after
        // something has played that clip.
        return Make(R"(<Node at="500 40"><Node name="btn"><competionBtn/>
                         <Animator play="none"><clip name="competition_btn" length=".4"/></Animator></Node></Node>)");
    }

    std::vector<ObjectRef> Flights() const {
        std::vector<ObjectRef> found;
        for (SceneObject* child : effects->Object().Children()) found.emplace_back(*child);
        return found;
    }

    Ref<GameEffect> effects;
};

// The number must fill the rest of the name and loses 10000: 13456 gives 3456. A missing colon,
// nothing after it, a trailing letter or a plain word gives an empty result.
TEST(CompetitionDrop, TheItemIsTheNumberAfterTheColonLessTheWireOffset) {
    EXPECT_EQ(CompetitionDropItem("item:13456"), 3456);
    EXPECT_EQ(CompetitionDropItem("item:13750"), 3750);
    for (const char* name : {"item13456", "item:", "item:13x", "user:chip"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CompetitionDropItem(name), std::nullopt);
    }
}

TEST_F(Competition, ADropOfAFishThatIsGoneFliesFromTheMiddleToTheButtonAndShakesIt) {
    Watch({"competition_drop_fly_on_pos"});
    const ObjectRef button = MakeButton();
    Run(0.1f);
    // The test puts no fish 77 in the sea, so the flight has no fish to start from. The 3 comes
    // back as the first argument of the arrival event.
    EventCenter::Trigger("show_competition_drop", {77, 3, "item:13750"});
    ASSERT_EQ(Flights().size(), 1u);
    const Vec2 from = Flights()[0]->Find("root")->LocalPosition();
    // The start may lie up to about 68 from the middle, the length of an offset of 48 on both
    // axes.
    EXPECT_LE(glm::length(from), glm::length(Vec2(48, 48)));
    Run(4);
    EXPECT_TRUE(Flights().empty());
    ASSERT_EQ(TakeHeard().size(), 1u);
    EXPECT_EQ(args.at("competition_drop_fly_on_pos").Int(0), 3);
    EXPECT_EQ(button->Find("btn")->GetComponent<Animator>()->CurrentState(), "competition_btn");
}

TEST_F(Competition, FlightsGoWithTheButtonOrTheTable) {
    const ObjectRef button = MakeButton();
    Run(0.1f);
    EventCenter::Trigger("show_competition_drop", {77, 2, "item:13750"});
    // This name yields no item, so it starts no flight and the count stays at 1.
    EventCenter::Trigger("show_competition_drop", {78, 1, "no item"});
    EXPECT_EQ(Flights().size(), 1u);
    EventCenter::Trigger("table_info", {});
    // A frame runs before the count, so the flights need not vanish within the event itself.
    Run(0.1f);
    EXPECT_TRUE(Flights().empty());

    EventCenter::Trigger("show_competition_drop", {79, 2, "item:13750"});
    Destroy(*button);
    Run(0.1f);
    EXPECT_TRUE(Flights().empty());
    EXPECT_THAT(errors, IsEmpty()) << "a name without an item is only a warning";
}

TEST_F(Competition, AnAnimationIsPlayedByIndexWithinItsClips) {
    const ObjectRef object = Make(R"(<Node><competitionAnimation playAnimMsg="box_ani"/>
          <Animator play="none"><clip name="a" length="1"/><clip name="b" length="1"/><clip name="c" length="1"/></Animator>
        </Node>)");
    Run(0.1f);
    EventCenter::Trigger("box_ani", {1});
    EXPECT_EQ(object->GetComponent<Animator>()->CurrentState(), "b");
    // With three clips the valid indices are 0 to 2. Both values lie just outside, and each must
    // leave clip b in place and report an error.
    for (const int index : {3, -1}) {
        EventCenter::Trigger("box_ani", {index});
        EXPECT_EQ(object->GetComponent<Animator>()->CurrentState(), "b");
    }
    EventCenter::Trigger("box_ani", {"two"});
    // The exchange empties the list as it reads it. The third entry comes from the text argument,
    // and its wording is left open.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("play animation overflow cache  id = 3, cacheCnt = 3"),
                                                       HasSubstr("id = -1, cacheCnt = 3"), _));
    Destroy(*object);
    Run(0.1f);
    // A handler still registered for box_ani would now run on a destroyed component, so the event
    // is sent once more after the object has gone.
    EventCenter::Trigger("box_ani", {0});
}

// Edges count as inside. The large tip spans x 340 to 660 and y 310 to 391, the small one x 440 to
// 560 and y 300 to 385.
TEST(CompetitionTip, APressOnTheTipsEdgeKeepsItAndOnePixelOutsideDoesNot) {
    const Vec2 tip{500, 300};
    // Large: 320 by 81, from 10 above the point; small: 120 by 85, from the point.
    for (const auto& [small, press, covered] : std::vector<std::tuple<bool, Vec2, bool>>{{false, {340, 310}, true},
                                                                                         {false, {660, 391}, true},
                                                                                         {false, {339, 310}, false},
                                                                                         {false, {500, 309}, false},
                                                                                         {false, {500, 392}, false},
                                                                                         {true, {440, 300}, true},
                                                                                         {true, {560, 385}, true},
                                                                                         {true, {561, 300}, false},
                                                                                         {true, {500, 299}, false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", small, press.x, press.y));
        EXPECT_EQ(InfoTipCovers(tip, small, press), covered);
    }
}

}  // namespace
}  // namespace reef
