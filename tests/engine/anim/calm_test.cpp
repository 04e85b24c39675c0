// The decoration that rests when the game is left alone, and what wakes it.

#include "engine/anim/calm.h"

#include <gtest/gtest.h>

#include "core/actions/action_manager.h"
#include "engine/anim/ambient.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/input.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

constexpr float kFrame = 0.1f;

class Calming : public testing::Test {
protected:
    Calming() { SceneObject::Create("camera")->AddComponent<Camera>(); }
    // Empties the world, so that objects of one test do not run on in the next.
    ~Calming() override { World::Clear(); }

    // The one frame run here poses the new object, and also counts towards the time the game has
    // been left alone.
    ObjectRef Make(std::string_view xml) {
        const ObjectRef made = Template::Compile(xml, "calm.xml")->Instantiate(canvas);
        Seconds(kFrame);
        return made;
    }

    static void Seconds(float seconds) {
        // Half a frame of slack absorbs the rounding from adding 0.1 repeatedly. Seconds(1) runs
        // ten frames: the last starts at about 0.9, below 0.95, and a sum just under 1.0 cannot
        // add an eleventh.
        for (float passed = 0; passed < seconds - kFrame / 2; passed += kFrame) {
            Input::BeginFrame();
            World::Step(kFrame);
            // Actions have a manager of their own, which is updated here after the world has
            // stepped.
            GActionManager::inst.Update();
        }
    }

    static float Angle(const ObjectRef& object) { return object->LocalAngle(); }

    /// How far it turns in a second.
    static float Turn(const ObjectRef& object) {
        const float before = Angle(object);
        Seconds(1);
        // Adding 360 before the remainder handles an angle that wrapped: from 300 to 30 is 30 -
        // 300 + 360 = 90. It holds for less than a full turn a second.
        return std::fmod(Angle(object) - before + 360, 360.f);
    }

    ObjectRef canvas = SceneObject::Create("canvas")->AddComponent<Canvas>()->Object();
};

TEST_F(Calming, AmbientClipsSlowToAStopWhenLeftAloneAndInputWakesThemWhileTheRestGoesOn) {
    const ObjectRef sea = Make(R"(<Node name="sea">
        <Node name="shaft"><Ambient/><Animator><clip loop="true" rot="spin 90"/></Animator></Node>
        <Node name="count"><Animator><clip loop="true" rot="spin 90"/></Animator></Node></Node>)");
    const ObjectRef shaft = sea->Find("shaft"), count = sea->Find("count");
    // Stops 1.5 seconds short because Turn below takes another second, which must still end before
    // the limit.
    Seconds(Calm::kRestAfter - 1.5f);
    EXPECT_FALSE(Calm::Resting());
    EXPECT_NEAR(Turn(shaft), 90, 0.01f);

    Seconds(1);
    EXPECT_TRUE(Calm::Resting());
    // Measured while the pace is falling, so the turn is less than the full 90 but not yet zero.
    const float easing = Turn(shaft);
    EXPECT_GT(easing, 10);
    EXPECT_LT(easing, 80);
    Seconds(Calm::kEaseToRest);
    EXPECT_EQ(Calm::Pace(), 0);
    EXPECT_EQ(shaft->GetComponent<Animator>()->ambientPace, 0);
    EXPECT_EQ(Turn(shaft), 0);
    EXPECT_NEAR(Turn(count), 90, 0.01f);

    for (const InputEvent::Kind kind : {InputEvent::Kind::PointerMove, InputEvent::Kind::Wheel,
                                        InputEvent::Kind::KeyDown, InputEvent::Kind::PointerDown}) {
        Input::Post({kind});
        // The extra frame leaves time for the posted event to be taken in before the pace rises.
        // At the end of each round the game is brought back to rest, so that every kind of input
        // has to wake it by itself.
        Seconds(Calm::kEaseAwake + kFrame);
        EXPECT_FALSE(Calm::Resting());
        EXPECT_EQ(Calm::Pace(), 1);
        EXPECT_NEAR(Turn(shaft), 90, 0.01f);
        Seconds(Calm::kRestAfter + Calm::kEaseToRest);
        EXPECT_EQ(Turn(shaft), 0);
    }

    // A window that opens or closes wakes it too, and what is made at rest rests at once.
    Calm::Stir();
    EXPECT_FALSE(Calm::Resting());
    Seconds(Calm::kRestAfter + Calm::kEaseToRest);
    const ObjectRef late =
        Make(R"(<Node name="late"><Ambient/><Animator><clip loop="true" rot="spin 90"/></Animator></Node>)");
    EXPECT_EQ(Turn(late), 0);
}

TEST_F(Calming, AtRestEmittersStopAndWhatIsInFlightLivesOut) {
    const auto bubbles =
        Make(
            R"(<ParticleSystem name="bubbles" rate="10" life="3" speed="10" prewarm="true"><Ambient/></ParticleSystem>)")
            ->GetComponent<ParticleSystem>();
    Seconds(Calm::kRestAfter);
    // Ten a second, each living three seconds, keep about 30 in flight. Prewarming only brings
    // that state forward.
    EXPECT_NEAR(bubbles->ParticleCount(), 30, 2);
    Seconds(Calm::kEaseToRest);
    const int inFlight = bubbles->ParticleCount();
    EXPECT_GT(inFlight, 0);
    Seconds(3);
    EXPECT_EQ(bubbles->ParticleCount(), 0);
    // Running empty at rest does not end the effect; its object stays active so that it can emit
    // again on waking.
    EXPECT_TRUE(bubbles->Object().ActiveInHierarchy());

    Input::Post({InputEvent::Kind::PointerMove});
    Seconds(1);
    EXPECT_GT(bubbles->ParticleCount(), 5);
}

// A creature that crosses the screen finishes its way across at rest, and stops once it is out of sight.
TEST_F(Calming, ACrossingKeepsItsPaceUntilItIsOffTheScreen) {
    // 100 units a second, 400 left of the middle of the screen's 1136 units when the rest begins.
    const ObjectRef shoal = Make(R"(<Node name="shoal" at="-1900 0"><Ambient crossing="true"/>
        <Animator><clip loop="true" length="40" x="0:0, 40:4000"/></Animator>
        <Image name="fish" size="100 100"/></Node>)");
    const auto x = [&] { return shoal->LocalPosition().x; };
    Seconds(Calm::kRestAfter + Calm::kEaseToRest);
    ASSERT_TRUE(Calm::Resting());
    const float before = x();
    Seconds(1);
    EXPECT_NEAR(x() - before, 100, 1);
    Seconds(12);
    const float gone = x();
    // Half the screen is 568 and half the fish 50, so the image is wholly out of sight past 618.
    // The upper bound allows one more second of travel at 100 units.
    EXPECT_GT(gone, 568 + 50);
    EXPECT_LT(gone, 568 + 150);
    Seconds(1);
    EXPECT_EQ(x(), gone);

    Input::Post({InputEvent::Kind::PointerMove});
    Seconds(1);
    // Half the usual 100 units is enough here, as the first part of this second is spent easing
    // back to full pace.
    EXPECT_GT(x(), gone + 50);
}

TEST_F(Calming, ActionsRunOnAmbientDecorationRestWithItAndOthersGoOn) {
    // Ambient sits on the parent of the node that moves, so resting has to reach actions on nodes
    // below it.
    const ObjectRef dock = Make(R"(<Node name="dock"><Node name="coins"><Ambient/><Node name="bubble"/></Node>
        <Node name="count"/></Node>)");
    const ObjectRef bubble = dock->Find("coins/bubble"), count = dock->Find("count");
    for (const ObjectRef& bobbing : {bubble, count})
        RunAction(bobbing, GAction::RepeatForever(GAction::Sequence(GAction::MoveBy(0.5f, Vec2(0, 10)),
                                                                    GAction::MoveBy(0.5f, Vec2(0, -10)))));
    // Adds up the distance of each frame, because the node is back where it began after a second
    // and a simple difference would show nothing. A full second covers 20 units; 15 leaves room
    // for frames in which it turns round.
    const auto travel = [](const ObjectRef& object) {
        float path = 0, y = object->LocalPosition().y;
        for (int frame = 0; frame < 10; ++frame) {
            Seconds(kFrame);
            path += std::abs(object->LocalPosition().y - std::exchange(y, object->LocalPosition().y));
        }
        return path;
    };
    EXPECT_GT(travel(bubble), 15);
    Seconds(Calm::kRestAfter + Calm::kEaseToRest);
    ASSERT_EQ(Calm::Pace(), 0);
    EXPECT_EQ(travel(bubble), 0);
    EXPECT_GT(travel(count), 15);

    Input::Post({InputEvent::Kind::PointerMove});
    Seconds(Calm::kEaseAwake + kFrame);
    EXPECT_GT(travel(bubble), 15);
}

TEST_F(Calming, WhatStaysAwakeKeepsTheGameFromResting) {
    const ObjectRef table = Make(R"(<StaysAwake name="table"/>)");
    // Twice the usual wait shows that the object holds the rest off, not merely delays it.
    Seconds(Calm::kRestAfter * 2);
    EXPECT_FALSE(Calm::Resting());
    EXPECT_EQ(Calm::Pace(), 1);
    Destroy(table);
    // Once the object is gone, rest has to come within the usual wait and one frame.
    Seconds(Calm::kRestAfter + kFrame);
    EXPECT_TRUE(Calm::Resting());
}

}  // namespace
}  // namespace reef
