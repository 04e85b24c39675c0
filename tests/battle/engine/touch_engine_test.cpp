/*
 * Checks that a touch whose release the engine did not get is still ended, at its last known
 * point, once the engine is enabled again and frames run.
 */
#include "battle/engine/input/touch_engine.h"

#include "battle/engine/position.h"
#include "tests/support/ui_fixture.h"

namespace reef {
namespace {

class TouchEngineTest : public UiFixture {
protected:
    TouchEngineTest() {
        Position::Layout(Screen::Size(), 3.2f, Screen::Size());
        engine = Block(Vec2(0), Vec2(1136, 640))->AddComponent<TouchEngine>();
        listener.onTouchBegin = [](Vec2) { return true; };
        listener.onTouchMove = [this](Vec2 point) { moved = point; };
        listener.onTouchEnd = [this](Vec2 point) { ended = point; };
        TouchEngine::Add(listener);
    }
    // The callbacks capture this and the registration is static, so it has to be undone before the
    // fixture is gone.
    ~TouchEngineTest() override { TouchEngine::Remove(listener); }

    Ref<TouchEngine> engine;
    TouchListener listener;
    std::optional<Vec2> moved, ended;
};

TEST_F(TouchEngineTest, AReleaseThatNeverReachesTheSeaEndsTheTouchWhereItWasLast) {
    Press(Vec2(-100, -50));
    Move(Vec2(300, 150));
    ASSERT_TRUE(moved);
    // A zero point here would let the last comparison pass on a default value.
    ASSERT_NE(*moved, Vec2(0));
    engine->SetEnabled(false);  // the release goes elsewhere
    Release(Vec2(300, 150));
    EXPECT_FALSE(ended);
    engine->SetEnabled(true);
    Frames();
    ASSERT_TRUE(ended) << "a touch left down would never fire";
    EXPECT_EQ(*ended, *moved);
}

}  // namespace
}  // namespace reef
