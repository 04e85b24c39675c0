/*
 * Builds a small jumping scene by hand and drives it through a press, some waiting time and a
 * release. Charge() is the common path: it presses, lets the bar swing, reads the bar and lets go,
 * and the leap then takes its length from that reading. The input and line switches are static on
 * JumpMain, so the constructor turns both on before a test begins.
 */
#include "activities/chance/skill/jump_main.h"
#include "engine/scene/world.h"
#include "tests/activities/activity_fixture.h"

namespace reef {
namespace {

class Jump : public ActivityFixture {
protected:
    Jump() {
        const ObjectRef area = SceneObject::Create("area");
        mover = SceneObject::Create("mover", area);
        body = SceneObject::Create("body", mover);
        box = SceneObject::Create("box", area);
        line = SceneObject::Create("line", area);
        for (int i = 0; i < 3; ++i) SceneObject::Create("dot", line);
        game = area->AddComponent<JumpMain>();
        game->slider = SceneObject::Create("bar", area)->AddComponent<Slider>();
        game->slider->SetRange(0, 1.2f);
        game->xiaojiMove = mover;
        game->xiaojiRotation = body;
        game->line = line;
        JumpMain::BoxState(box);
        JumpMain::EnableInputState(true);
        JumpMain::LineInputState(true);
        line->SetActive(false);
        Run(0.1f);
        Watch({"evt_jump_jump_start", "evt_jump_jump_over"});
    }

    /// Holds for `seconds` of charge and lets go; gives the distance the bar showed at the release.
    float Charge(float seconds) {
        game->OnPointDown({});
        Run(seconds);
        // Read before the release, because the landing puts the bar back to 0.001.
        const float charged = game->slider->GetValue();
        game->OnPointUp({});
        return charged;
    }

    ObjectRef mover, body, box, line;
    Ref<JumpMain> game;
};

TEST_F(Jump, TheChargeSetsHowFarTheCharacterLeapsAndTheLandingIsHeard) {
    const float distance = Charge(1);
    EXPECT_NEAR(distance, 1.2f * 0.75f, 0.05f);
    EXPECT_LT(box->LocalScale().y, 1) << "the box squashes under the charge";
    EXPECT_TRUE(args.contains("evt_jump_jump_start"));
    EXPECT_FALSE(JumpMain::_enableInput) << "a leap turns input off until the landing is judged";
    // The wait grows with the leap: a charge of about 0.9 gives 0.9 * 0.68 + 0.5 = 1.112 s, by
    // which time the landing has to be told.
    Run(distance * 0.68f + 0.5f);
    ASSERT_TRUE(args.contains("evt_jump_jump_over"));
    EXPECT_NEAR(mover->LocalPosition().z, distance * 0.35f, 1e-3f);
    EXPECT_NEAR(mover->LocalPosition().y, 0, 1e-3f);
    EXPECT_FLOAT_EQ(game->slider->GetValue(), 0.001f);
    EXPECT_NEAR(box->LocalScale().y, 1, 1e-4f);
}

TEST_F(Jump, TheBarSwingsBackDownAfterItsTop) {
    // 1.6 s of charge is past the top (1.33 s): the bar comes down again, and a weak charge takes the long
    // coefficients.
    const float distance = Charge(2.2f);
    // Time scaled by 0.75 runs through a period of 2, half of it up and half down: 2.2 s gives
    // 1.65, and 2.4 - 1.2 * 1.65 = 0.42.
    EXPECT_NEAR(distance, 2.4f - 1.2f * std::fmod(2.2f * 0.75f, 2.0f), 0.05f);
    EXPECT_LT(distance, 0.65f);
    EXPECT_FLOAT_EQ(game->jumpxishu, 0.85f);
    EXPECT_FLOAT_EQ(game->forcexishu, 0.30f);
}

TEST_F(Jump, ARefusedPressChargesNothingAndItsReleaseLeapsNothing) {
    JumpMain::EnableInputState(false);
    Charge(0.5f);
    EXPECT_FALSE(line->ActiveSelf());
    EXPECT_FALSE(args.contains("evt_jump_jump_start"));
    Run(2);
    EXPECT_FLOAT_EQ(mover->LocalPosition().z, 0);
}

TEST_F(Jump, TheAimLineStretchesWhileItsDotsKeepTheirSizeUnlessItIsOff) {
    game->OnPointDown({});
    Run(0.8f);
    const float k = game->slider->GetValue() / 1.2f;
    EXPECT_TRUE(line->ActiveSelf());
    EXPECT_NEAR(line->LocalScale().x, k, 1e-5f);
    // The dots are children of the line and take the inverse scale: at 0.6 of the bar a dot grows
    // to 1.67, so that the product stays 1.
    EXPECT_NEAR(line->Children()[0]->LocalScale().x, 1 / k, 1e-4f);
    game->OnPointUp({});
    EXPECT_FALSE(line->ActiveSelf());

    Run(3);
    // The leap switched input off. Without this the second press would be refused, and the hidden
    // line would prove nothing about LineInputState.
    JumpMain::EnableInputState(true);
    JumpMain::LineInputState(false);
    line->SetLocalScale(1);
    game->OnPointDown({});
    Run(0.5f);
    EXPECT_FALSE(line->ActiveSelf());
    EXPECT_FLOAT_EQ(line->LocalScale().x, 1);
}

}  // namespace
}  // namespace reef
