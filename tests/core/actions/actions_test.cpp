/*
 * Plays actions on scene objects frame by frame and checks the state they leave. RunAction hands
 * an action over, but it starts only with the next update; Frames advances the world clock and
 * then lets GActionManager::inst update. The world and the manager are global, so the fixture
 * clears the world after each test.
 */
#include <gtest/gtest.h>

#include "core/actions/action_manager.h"
#include "core/actions/bezier_action.h"
#include "engine/base/log.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "tests/support/packed_content.h"

namespace reef {
namespace {

using A = GAction;

class Actions : public testing::Test {
protected:
    ~Actions() override { World::Clear(); }

    // The first update only shows an action's start state, so n frames play n - 1 steps: three
    // frames of 0.25 s put a one second move at its half.
    static void Frames(int count, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) {
            World::Step(seconds);
            GActionManager::inst.Update();
        }
    }
    ActionPtr Note(char mark) {
        return A::CallFunc([this, mark] { notes += mark; });
    }
    float X() const { return object->LocalPosition().x; }

    ObjectRef object = SceneObject::Create("object");
    std::string notes;
};

TEST_F(Actions, ShowTheStartStateFirstAndRunOnScaledTimeWhileHidden) {
    object->SetActive(false);
    RunAction(object, A::BezierTo(1, {8, 0, 0}, {8, 0, 0}, {16, 0, 0}, {16, 0, 0}));
    Frames(1);
    EXPECT_EQ(X(), 8);
    Time::scale = 0;
    Frames(3);
    EXPECT_EQ(X(), 8);
    Time::scale = 1;
    // Two steps reach the middle of the curve through 8, 8, 16 and 16, which is 12. The frames at
    // scale 0 added nothing.
    Frames(2);
    EXPECT_EQ(X(), 12);
}

TEST_F(Actions, StoppingReachesOnlyStartedActions) {
    const ActionPtr move = A::MoveBy(1, {4, 0});
    RunAction(object, move);
    // The move has not had its first frame yet, so this call misses it and it goes on to 4 * 0.25
    // = 1.
    StopAllActions(object);
    Frames(2);
    EXPECT_EQ(X(), 1);
    StopAction(object, move);
    Frames(4);
    EXPECT_EQ(X(), 1);
}

TEST_F(Actions, MovesAddUpAndMoveToStillArrives) {
    RunAction(object, A::MoveBy(1, {4, 0}));
    // The ease turns half the time into three quarters of the way: 6 of 8, on top of 2 of 4 from
    // the plain move.
    RunAction(object, A::MoveBy(1, {8, 0})->Ease(EaseType::Custom));
    Frames(3);
    EXPECT_FLOAT_EQ(X(), 2 + 6);
    // Both earlier moves still have time left when this one starts, and it must end on its target
    // all the same.
    RunAction(object, A::MoveTo(1, Vec3(-3, 0, 0)));
    Frames(5);
    EXPECT_EQ(X(), -3);
}

TEST_F(Actions, RotateTheShortWayScaleByAFactorAndCloneWithoutTheEase) {
    object->SetLocalAngle(350);
    object->SetLocalScale(0.5f);
    // From 350 to 30 the short way is 40 degrees up, so half the time gives 370, that is 10. With
    // QuintIn kept it would have turned only 1.25 degrees by then.
    RunAction(object, A::Spawn(A::RotateTo(1, 30)->Ease(EaseType::QuintIn), A::ScaleBy(0.5f, 2, 2, 1))->Clone());
    Frames(3);
    EXPECT_NEAR(object->LocalAngle(), 10, 1e-3);
    EXPECT_EQ(object->LocalScale(), Vec3(1, 1, 0.5f));
}

TEST_F(Actions, InstantSequencesRunTwoAFrame) {
    RunAction(object, A::Sequence(Note('f'), Note('g'), Note('h')));
    Frames(1);
    EXPECT_EQ(notes, "fg");
    Frames(3);
    EXPECT_EQ(notes, "fgh");
}

TEST_F(Actions, RepeatRunsItsChildExactlyThatOften) {
    for (const float frame : {1 / 60.f, 1 / 15.f, 5.f}) {
        for (uint32_t times = 0; times <= 30; ++times) {
            notes.clear();
            RunAction(object, A::Sequence(A::Repeat(A::Sequence(A::DelayTime(1 / 15.f), Note('x')), times), Note('.')));
            // At 1/60 s a delay takes four frames, so thirty rounds need 120 and the rest leave
            // room for the closing mark. At 5 s a frame outlasts many delays, yet no round may be
            // lost or added.
            Frames(130, frame);
            ASSERT_EQ(notes, std::string(times, 'x') + ".") << "frames of " << frame;
        }
    }
}

TEST_F(Actions, RepeatOfAnInstantRunsOneFewer) {
    // These run 0, 0 and 3 times; a count of 0 must not wrap round below zero.
    for (const uint32_t times : {0, 1, 4}) RunAction(object, A::Repeat(Note('x'), times));
    Frames(3);
    EXPECT_EQ(notes, "xxx");
}

TEST_F(Actions, RepeatForeverLosesNoTime) {
    RunAction(object, A::RepeatForever(A::MoveBy(0.6f, {6, 0})));
    // Twenty steps make 5 s at 10 units a second. A round of 0.6 s is no multiple of the frame, so
    // the time left over has to carry into the next round.
    Frames(21);
    EXPECT_NEAR(X(), 50, 1e-3);
    EXPECT_ANY_THROW(A::RepeatForever(A::Show()));
    EXPECT_ANY_THROW(A::Sequence(std::vector<ActionPtr>{}));
}

TEST_F(Actions, FailuresStayWithTheirOwnAction) {
    std::vector<Log::Level> lines;
    const auto previous = Log::Observe([&](Log::Level level, std::string_view) { lines.push_back(level); });
    const ObjectRef doomed = SceneObject::Create("doomed");
    RunAction(doomed, A::MoveBy(1, {1, 0}));
    DestroyNow(doomed);
    EXPECT_ANY_THROW(RunAction(doomed, A::Show()));
    RunAction(object, A::CallFunc([] { throw std::runtime_error("broken"); }));
    RunAction(object, Note('x'));
    Frames(2);
    // The observer writes to the local list, so it must be replaced before that list goes out of
    // scope.
    Log::Observe(previous);
    EXPECT_EQ(notes, "x");
    EXPECT_EQ(lines, (std::vector{Log::Level::Warning, Log::Level::Error, Log::Level::Error}));
}

TEST_F(Actions, FadesPickTheirComponent) {
    const auto image = object->AddComponent<Image>();
    const auto sprite = object->AddComponent<SpriteRenderer>();
    const auto group = object->AddComponent<CanvasGroup>();
    // FadeTo takes the sprite although the image was added first. After 0.5 s the sprite is
    // halfway through its fade and the group a quarter through its own.
    RunAction(object, A::Spawn(A::FadeTo(1, 0), A::CanvasGroupAlphaFadeTo(2, 0)));
    Frames(3);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.75f);
    EXPECT_EQ(image->Alpha(), 1);
}

TEST_F(Actions, TintsFlipsAndFramesActOnASpriteAndOnlyFramesOnAnImage) {
    MountPackedContent();
    const auto sprite = object->AddComponent<SpriteRenderer>();
    sprite->color = {1, 1, 1, 0.3f};
    const auto image = SceneObject::Create("picture")->AddComponent<Image>();
    for (const ObjectRef& target : {object, ObjectRef(image->Object())}) {
        // At 0.25 s a picture, half a second reaches the third, and the last one stays at the end.
        // The tint also takes alpha from 0.3 to 1, and the two flips of X cancel out.
        RunAction(target, A::Spawn(A::TintTo(1, 1, 0, 0), A::Sequence(A::FlipX(), A::FlipY(), A::FlipX()),
                                   A::Animate("coin", "atlas_effect_coin", "gold", 4, 0.25f)));
    }
    Frames(3);
    EXPECT_EQ(sprite->sprite->name, "effect_coin/gold03");
    EXPECT_FLOAT_EQ(sprite->color.g, 0.5f);
    Frames(2);
    EXPECT_EQ(sprite->sprite->name, "effect_coin/gold04");
    EXPECT_EQ(sprite->color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(!sprite->flipX && sprite->flipY);
    EXPECT_EQ(image->GetSprite()->name, "effect_coin/gold04");
    EXPECT_EQ(image->GetColor(), (Color{1, 1, 1, 1}));
}

struct Mesh final : Renderer {
    void Draw(Painter&) override {}
};

TEST_F(Actions, BlendAndFlashLeaveTheSharedMaterialAlone) {
    const auto shared = std::make_shared<Material>();
    shared->SetColor("_TintColor", {1, 0, 0, 0.5f});
    shared->SetColor("_HitColor", {1, 0, 0, 1});
    shared->SetFloat("_HitMultiple", 3);
    // Its material has no _TintColor, so BlendTo passes it by and still reaches the mesh on the
    // child.
    const auto skipped = object->AddComponent<Mesh>();
    skipped->SetMaterial(std::make_shared<Material>());
    const auto mesh = SceneObject::Create("part", object)->AddComponent<Mesh>();
    mesh->SetMaterial(shared);

    RunAction(object, A::BlendTo(0.4f, 0));
    RunAction(mesh->Object(), A::Flash());
    Frames(2, 0.2f);
    EXPECT_EQ(skipped->OverridesIfAny(), nullptr);
    EXPECT_EQ(mesh->Overrides().GetColor("_TintColor"), (Color{1, 0, 0, 0.25f}));
    // Flash gives the mesh a material apart from the shared one and takes the 3 from _HitMultiple,
    // while the blend works through overrides, here with alpha at half of 0.5.
    EXPECT_EQ(mesh->SharedMaterial()->GetFloat("_OverlayMultiple"), 3);
    EXPECT_FALSE(shared->Has("_OverlayMultiple"));
    Frames(1, 0.2f);
    EXPECT_EQ(mesh->SharedMaterial()->GetFloat("_OverlayMultiple"), 0);
}

}  // namespace
}  // namespace reef
