/*
 * Steps the world in quarter seconds and checks where tweens, curves and timers stand at chosen
 * moments. The easing and curve tables need no world. The other tests share a fixture whose object
 * is moved and whose counter is called back, so each expected number follows from the frames
 * stepped so far.
 */
#include "engine/anim/tween.h"

#include <gtest/gtest.h>

#include "engine/anim/curve.h"
#include "engine/anim/timers.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

void Frames(int count) {
    for (int i = 0; i < count; ++i) World::Step(0.25f);
}

TEST(Easing, MatchesTheTextbookValues) {
    const std::tuple<const char*, float, float> cases[] = {
        {"SineOut", 0.5f, 0.70711f},     {"QuadInOut", 0.25f, 0.125f},    {"CubicOut", 0.5f, 0.875f},
        {"QuintInOut", 0.75f, 0.98438f}, {"ExpoIn", 0.5f, 0.03125f},      {"CircIn", 0.6f, 0.2f},
        {"BackOut", 0.5f, 1.08770f},     {"BackInOut", 0.25f, -0.09968f}, {"BounceOut", 0.5f, 0.76563f},
        {"ElasticOut", 0.3f, 0.875f},    {"ElasticIn", 0.7f, 0.125f},     {"ElasticIn", 1.f, 1.f}};
    for (const auto& [name, t, eased] : cases) EXPECT_NEAR(Eased(FindEase(name).value(), t), eased, 1e-4) << name;
}

TEST(Curve, ReadsEveryFormAndRefusesTheRest) {
    // Values without times spread evenly from 0 to 1: in "QuadIn 0, 8, 0" the 8 sits at 0.5, so
    // time 0.25 is halfway there and eases to 8 * 0.25 = 2.
    const std::tuple<const char*, float, float> cases[] = {
        {"0:0, .5:12, 1:0", 0.75f, 6},   {"0:0, 1:8 QuadIn", 0.5f, 2}, {"QuadIn 0, 8, 0", 0.25f, 2},
        {"1:3, 2:5 step", 1.9f, 3},      {"1:3, 2:5", 9.f, 5},         {"loop 0:0, 2:4", 5.f, 2},
        {"#000000, #ff0000", 0.5f, 0.5f}};
    for (const auto& [text, time, value] : cases) EXPECT_FLOAT_EQ(Curve::Parse(text).Evaluate(time), value) << text;
    for (const char* text : {"1:0, 0:1", "0:0, 1", "0:0 Quadd", "#12345", "1 2 3 4 5", "0,,1"})
        EXPECT_ANY_THROW(Curve::Parse(text)) << text;
}

class Tweening : public testing::Test {
protected:
    ~Tweening() override {
        // This runs before the members are destroyed, so object and count still exist while the
        // world is cleared.
        World::Clear();
        Time::scale = 1;  // a stopped clock would stop every later test in the process
    }

    float X() const { return object->LocalPosition().x; }

    ObjectRef object = SceneObject::Create("object");
    int calls = 0;
    Callback<void()> count = [this] { ++calls; };
};

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndCompletesOnce) {
    const Tween tween = Tweens::LocalMoveX(object, 8, 1).Delay(0.5f).OnComplete(count);
    Frames(1);
    object->SetLocalPosition(Vec2(4, 0));
    Frames(3);
    // One second has passed, half of it delay, so the move is half done. It starts from the 4 set
    // during the delay, and the default ease gives 0.75 here: 4 + 4 * 0.75 = 7. A start read at
    // creation would give 6.
    EXPECT_FLOAT_EQ(X(), 7);
    Frames(5);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, ALoopingSequenceRewindsItsStepsAndCallsAgain) {
    Tweens::Sequence(object)
        .Append(Tweens::LocalMoveX(object, -4, 0))
        .Append(Tweens::LocalMoveX(object, 0, 0.5f).Ease(EaseType::Linear))
        .Join(Tweens::Scale(object, 2, 0.25f))
        .AppendInterval(0.5f)
        .AppendCallback(count)
        .Loops(3);
    for (int loop = 0; loop < 3; ++loop) {
        // A loop lasts 0.5 + 0.5 seconds, or four frames. One frame in, the linear move from -4 to
        // 0 is at its middle.
        Frames(1);
        EXPECT_FLOAT_EQ(X(), -2);
        EXPECT_EQ(calls, loop);
        Frames(3);
    }
    Frames(4);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweening, YoyoPausesAndDiesWithItsOwner) {
    Tweens::LocalMoveX(object, 4, 1).Ease(EaseType::Linear).Loops(Tween::kForever, LoopType::Yoyo).OnUpdate(count);
    Frames(5);
    // After 1.25 seconds the move is a quarter into its way back: 4 - 1 = 3.
    EXPECT_FLOAT_EQ(X(), 3);
    Tweens::Pause(object);
    Frames(2);
    Tweens::Play(object);
    DestroyNow(object);
    Frames(2);
    EXPECT_EQ(calls, 5);
}

TEST_F(Tweening, JumpsArcAndShakesComeBack) {
    Tweens::LocalJump(object, {4, 0, 0}, 10, 1, 1);
    Frames(2);
    EXPECT_EQ(object->LocalPosition(), Vec3(2, 10, 0));
    Frames(2);
    Tweens::ShakePosition(object, 1, {5, 5, 0});
    Frames(1);
    EXPECT_NE(object->LocalPosition(), Vec3(4, 0, 0));
    Frames(3);
    EXPECT_EQ(object->LocalPosition(), Vec3(4, 0, 0));
}

std::vector<int> received;
void Receive(int value) { received.push_back(value); }

TEST_F(Tweening, AnEqualTimerReplacesThePendingOne) {
    Time::scale = 0;
    Timers::After(0.5f, &Receive, 1);
    Frames(1);
    // The same function takes the pending timer's place and is now due at 0.75. The first would
    // have fired at 0.5, where the list is still empty.
    Timers::After(0.5f, &Receive, 2);
    // An interval shorter than a frame fires once a frame, so four frames give 4 calls, even with
    // the time scale at 0.
    Timers::Every(0.01f, count);
    Frames(1);
    EXPECT_TRUE(received.empty());
    Frames(3);
    Timers::Remove(count);
    Timers::After(0.5f, &Receive, 3);
    Timers::Remove(&Receive);
    Frames(4);
    EXPECT_EQ(received, std::vector{2});
    EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace reef
