/*
 * Runs clips, events, the skeleton queue and particles on a small rig and checks the pose or count
 * after a number of frames. A frame is a quarter of a second, and Make has already run the one
 * that shows time zero, so n further frames stand for n quarters. Tracks are offsets from the rest
 * pose that the rig's template gives: an x of 5 on the body, at rest at 10, shows as 15.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_player.h"
#include "engine/render/canvas.h"
#include "engine/resources/content.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace reef {

struct CueSheet final : Component {
    static void Describe(Members<CueSheet>& m) {
        // Makes Cue callable by name from a clip's event; the letters collected in cues then show
        // which events fired and in what order.
        m.Method(
            "Cue", +[](CueSheet& self, std::string_view cue) { self.cues += cue; });
    }
    std::string cues;
};
REEF_COMPONENT(CueSheet);

namespace {

class Animation : public testing::Test {
protected:
    ~Animation() override { World::Clear(); }

    /// A rig with the component, after the frame of its first pose.
    template <class T>
    Ref<T> Make(std::string_view component) {
        const std::string xml = fmt::format(
            "<Node name='rig'>{}<CueSheet/><Node name='body' at='10 0' scale='2'>"
            "<Node name='finL' turn='30'/><Node name='finR' turn='-30'/></Node></Node>",
            component);
        rig = Template::Compile(xml, "rig.xml")->Instantiate();
        Frames(1);
        return rig->GetComponent<T>();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) World::Step(0.25f);
    }
    float X() const { return rig->Find("body")->LocalPosition().x; }

    ObjectRef rig;
};

TEST_F(Animation, SharedClipsMoveEachRigAroundItsRestPose) {
    Content::MountFiles({{"clips/fins.xml", R"(<Clips><clip name="swim" loop="true">
        <track path="finL -finR whisker" rot="wave 10"/><track path="body" x="0, 4" scale="1, 3" alpha="1, 0"/>
        </clip></Clips>)"}});
    Make<Animator>("<Animator clips='fins'/>");
    // Five quarters is a quarter into the second lap. The wave is at its peak, so finL stands at
    // 30 + 10 and finR, mirrored by its minus sign, at -30 - 10, which reads as 320. The scale is
    // 2 * 1.5 and x is 10 + 1. The rig has no whisker, and that path is passed over.
    Frames(5);
    EXPECT_NEAR(rig->FindDeep("finL")->LocalAngle(), 40, 1e-3);
    EXPECT_NEAR(rig->FindDeep("finR")->LocalAngle(), 320, 1e-3);
    EXPECT_FLOAT_EQ(X(), 11);
    EXPECT_FLOAT_EQ(rig->Find("body")->LocalScale().x, 3);
    EXPECT_FLOAT_EQ(rig->Find<CanvasGroup>("body")->alpha, 0.75f);
}

TEST_F(Animation, BrokenClipsAreRefusedWithTheirLine) {
    for (const char* inside : {"<track roll='1'/>", "<track rot='wave'/>", "<track x='1:0, 0:1'/>", "<key/>",
                               "<track sprite='no/such'/>", "<event call='CueSheet.Nothing'/>"}) {
        try {
            Template::Compile(fmt::format("<Animator name='a'><clip>\n{}</clip></Animator>", inside), "bad.xml");
            ADD_FAILURE() << inside;
        } catch (const std::exception& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("bad.xml:2")) << error.what();
        }
    }
}

TEST_F(Animation, ParametersChooseStatesAndWhatIsLeftReturnsToRest) {
    const auto animator = Make<Animator>(R"(<Animator><clip name="swim" loop="true"/>
        <clip name="caught" when="state=1" next="swim" length=".5" path="body" x="5" active="false"/></Animator>)");
    // Without this reset state would still be 1 when the clip ends, and its condition would choose
    // it again.
    animator->onStateExit.Add([&](std::string state) {
        if (state == "caught") animator->SetInteger("state", 0);
    });
    for (int round = 0; round < 2; ++round) {
        animator->SetInteger("state", 1);
        Frames(1);
        EXPECT_EQ(X(), 15);
        EXPECT_FALSE(rig->Find("body")->ActiveSelf());
        Frames(2);
        EXPECT_EQ(animator->CurrentState(), "swim");
        // The clip swim has no tracks, so position and visibility return to rest because nothing
        // holds them any more.
        EXPECT_EQ(X(), 10);
        EXPECT_TRUE(rig->Find("body")->ActiveSelf());
    }
}

TEST_F(Animation, CrossFadesLayersAndRestarts) {
    const auto animator = Make<Animator>(R"(<Animator><clip name="a" path="body" x="0, 4"/>
        <clip name="b" path="body" x="20"/><clip name="top" layer="1" length=".5" next="off" path="body" x="-10"/>
        <clip name="off" layer="1"/></Animator>)");
    animator->Play("a", 0, 0.5f);
    Frames(1);
    EXPECT_EQ(X(), 12);
    animator->CrossFade("b", 0.5f);
    // The first frame starts the fade and the second is halfway through it: between the 2 that a
    // showed and the 20 of b lies 11.
    Frames(2);
    EXPECT_EQ(X(), 21);
    Frames(8);
    animator->Play("top");
    // The higher layer replaces the 20 below it instead of adding to it, giving 10 - 10. A frame
    // later its half second is over, off moves nothing, and the 20 shows again.
    Frames(2);
    EXPECT_EQ(X(), 0);
    Frames(1);
    EXPECT_EQ(X(), 30);

    rig->SetActive(false);
    rig->SetActive(true);
    // The variable animator still refers to the first rig, so the checks cover both a rig switched
    // off and on and a fresh copy; each begins again with the first clip.
    rig = Clone(*rig);
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "a");
    EXPECT_EQ(rig->GetComponent<Animator>()->CurrentState(), "a");
}

TEST_F(Animation, EventsFireOnceALoopAtAnySpeed) {
    // The raw string needs its x delimiter because the text contains a bracket followed by a
    // quote. The cue a fires at time zero and b at 0.5; at speed 4 one frame runs from 0.75 to
    // 1.75 and passes both once more.
    const auto animator = Make<Animator>(R"x(<Animator><clip loop="true" length="1">
        <event at=".5" call="CueSheet.Cue(b)"/><event at="0" call="CueSheet.Cue(a)"/></clip></Animator>)x");
    Frames(3);
    animator->speed = 0;
    Frames(3);
    animator->speed = 4;
    Frames(1);
    EXPECT_EQ(rig->GetComponent<CueSheet>()->cues, "abab");
}

TEST_F(Animation, ALoopWithoutEventsReportsTheEndOfEachLap) {
    const auto animator = Make<Animator>(R"(<Animator><clip name="swim" loop="true" length=".5"/></Animator>)");
    int laps = 0;
    animator->onStateEnd.Add([&](std::string state) { laps += state == "swim"; });
    Frames(1);
    EXPECT_EQ(laps, 0);
    Frames(4);
    EXPECT_EQ(laps, 2);
    animator->speed = 8;
    Frames(1);
    EXPECT_EQ(laps, 3);  // a frame that spans whole laps reports only the last end
}

TEST_F(Animation, TheSkeletonQueueFollowsEndsAndDelays) {
    const auto skeleton = Make<SkeletonPlayer>(
        "<SkeletonPlayer><clip name='fire' length='.5'/><clip name='standby' path='body' x='1'/></SkeletonPlayer>");
    int fired = 0;
    skeleton->SetAnimation(0, "fire", false, [&] { ++fired; });
    skeleton->AddAnimation(0, "standby", true);
    // The delay counts from the start of standby, which begins on the third frame below, so fire
    // follows six frames later.
    skeleton->AddAnimation(0, "fire", false, 1.5f);
    Frames(3);
    EXPECT_EQ(fired, 1);
    Frames(5);
    EXPECT_EQ(skeleton->CurrentState(), "standby");
    Frames(1);
    EXPECT_EQ(skeleton->CurrentState(), "fire");
    skeleton->AddAnimation(0, "standby", true);
    skeleton->ClearTracks();
    // Two seconds would be enough for fire to end and standby to follow, had the queue not been
    // cleared too.
    Frames(8);
    EXPECT_EQ(skeleton->CurrentState(), "");
    EXPECT_EQ(X(), 10);
}

TEST_F(Animation, ParticlesComeAtTheirRateAndInBursts) {
    // At rate 8 a frame adds two, so four frames give 8. The looping bursts fall at 0, 0.5, 1 and
    // 1.5 within seven frames: 5 + 2 + 5 + 2 = 14. Prewarmed at 20 a second with a life of 1.01,
    // the ages run from 0 to 1.00 in steps of 0.05, which makes 21.
    const std::tuple<const char*, int, int> cases[] = {{"rate='8' life='9'", 4, 8},
                                                       {"rate='8' life='9' delay='.5' duration='1'", 12, 8},
                                                       {"burst='5, .5:2' life='9' loop='true' duration='1'", 7, 14},
                                                       {"burst='50' max='20' life='9'", 0, 20},
                                                       {"burst='5' life='1'", 4, 0},
                                                       {"rate='20' life='1.01' prewarm='true'", 0, 21},
                                                       {"rate='8' autoPlay='false'", 4, 0}};
    for (const auto& [fields, frames, count] : cases) {
        const auto system = Make<ParticleSystem>(fmt::format("<ParticleSystem {}/>", fields));
        Frames(frames);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
}

TEST_F(Animation, AnEffectIsDestroyedOnceTheSystemsBelowItAreOverToo) {
    const auto system = Make<ParticleSystem>(
        "<ParticleSystem stopAction='destroy' burst='3' life='.25'/><ParticleSystem name='smoke' burst='1' life='1'/>");
    // Paused for two seconds, neither system may age, or the smoke would be over already. After
    // Play, three frames end the rig's own burst but not the smoke, which lives a full second and
    // keeps the rig alive.
    system->Pause();
    Frames(8);
    system->Play();
    Frames(3);
    EXPECT_TRUE(rig);
    Frames(2);
    EXPECT_FALSE(rig);
}

}  // namespace
}  // namespace reef
