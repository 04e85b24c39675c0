/*
 * Drives list, number and pointer components on objects built in code, then reads the outcome back
 * from sizes, texts, mesh corners or recorded calls. Time moves only as a test calls Frames or
 * World::Step, and input comes from synthetic taps, presses and moves. The two pool tests set the
 * frame rate first, because the amounts they expect depend on it. Plain counts also need
 * GActionManager's Update beside the frames, and one test leaves that call out on purpose at the
 * critical moment.
 */
#include <gmock/gmock.h>

#include "core/actions/action_manager.h"
#include "engine/anim/calm.h"
#include "engine/base/log.h"
#include "engine/text/strings.h"
#include "engine/widgets/layout.h"
#include "tests/support/ui_fixture.h"
#include "ui/lists/ui_grid.h"
#include "ui/lists/ui_scroll_rect.h"
#include "ui/lists/ui_scroll_view.h"
#include "ui/numbers/rolling.h"
#include "ui/widgets/pointer_components.h"
#include "ui/widgets/skew.h"
#include "ui/widgets/touch_watchers.h"

namespace reef {
namespace {

using testing::ElementsAre;

class Lists : public UiFixture {
protected:
    /// Pins an object to its parent's left edge, at the parent's height.
    static ObjectRef AtLeft(ObjectRef object, float width) {
        // Both anchors sit at x 0, so the offsets alone set the width, while anchors from 0 to 1
        // in y take the height from the parent.
        object->SetAnchors({0, 0}, {0, 1});
        object->SetPivot({0, 0.5f});
        object->SetOffsets({0, 0}, {width, 0});
        return object;
    }

    template <class Area>
    Ref<Area> Sideways(float viewWidth, float contentWidth) {
        const Ref<Area> area = Block({0, 0}, {viewWidth, 100})->template AddComponent<Area>();
        area->content = AtLeft(SceneObject::Create("content", area->Object()), contentWidth);
        area->horizontal = true;
        area->vertical = false;
        return area;
    }
};

TEST_F(Lists, ARowGrowsWithItsItemsAndShowsOnlyThoseInView) {
    // The view is 300 wide. Scrolled by 250 it spans 250 to 550 and meets items 2 (200 to 300) to
    // 5 (500 to 600). Unscrolled, item 3 begins exactly at the view's edge and stays hidden. Items
    // 500 wide, scrolled by 600, leave item 1 alone in view.
    const struct {
        float item, scrolled;
        std::vector<int> shown;
    } cases[] = {{100, 250, {2, 3, 4, 5}}, {100, 0, {0, 1, 2}}, {500, 600, {1}}};
    for (const auto& c : cases) {
        const auto area = Sideways<UIScrollRect>(300, 0);
        AtLeft(SceneObject::Create("item", area->content), c.item);
        const auto list = area->scrollView = area->content->AddComponent<UIScrollView>();
        list->horizontal = true;
        list->contentAddSize = 20;
        area->itemSize = {c.item, 100};
        list->Clear();
        for (int i = 0; i < 8; ++i) list->Copy(i);
        // Eight items of 100 and the extra 20 make 820; the content starts with width 0, so this
        // all comes from the list.
        EXPECT_EQ(area->content->Size().x, 8 * c.item + 20);
        EXPECT_EQ(list->GetItem(3)->OffsetMin().x, 3 * c.item);

        area->content->SetAnchoredPosition({-c.scrolled, 0});
        Frames(2);
        std::vector<int> shown;
        for (int i = 0; i < list->itemCount(); ++i)
            if (list->GetItem(i)->ActiveSelf()) shown.push_back(i);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(Lists, AGridGrowsByWholeRows) {
    const ObjectRef content = Block({0, 0}, {400, 10});
    const auto layout = content->AddComponent<GridLayout>();
    layout->columns = 3;
    layout->spacing = Vec2(10);
    layout->padding.top = 4;
    SceneObject::Create("cell", content);
    const auto grid = content->AddComponent<UIGrid>();
    for (int i = 0; i < 7; ++i) grid->Copy(i);
    // Seven cells in three columns take three rows, though the last holds a single cell, and each
    // row counts for 110.
    EXPECT_EQ(content->Size().y, 3 * 110 + 8);
    grid->Clear(true);
    // Once cleared with true, the grid has nothing left to copy from and returns null.
    EXPECT_FALSE(grid->Copy(1));
}

TEST_F(Lists, ASnappingAreaRestsOnTheNearestStep) {
    // Content of 1000 in a view of 600 leaves 400 to scroll, so a step of a quarter is 100 units.
    // From 0.3 the nearest step is 0.25, and 0.375, halfway between two steps, goes up to 0.5.
    const auto area = Sideways<UIScrollRectSnap>(600, 1000);
    for (const auto& [from, to] : {std::pair{0.3f, 0.25f}, {0.4f, 0.5f}, {0.375f, 0.5f}}) {
        area->SetHorizontalPosition(from);
        area->Refresh();
        Frames(60);
        EXPECT_NEAR(area->HorizontalPosition(), to, 0.001f);
    }
}

class Numbers : public UiFixture {
protected:
    Ref<Text> label = SceneObject::Create("label", canvas)->AddComponent<Text>();
};

TEST_F(Numbers, ACountEndsExactlyOnItsLatestTarget) {
    // The fourth count lies beyond 32 bits, where neighbouring floats are 8192 apart, so its last
    // 450 would be lost in float arithmetic. The last label is no number and must stay as it is.
    const struct {
        const char* from;
        int64_t to;
        const char* shown;
    } cases[] = {{"0", 10000, "10,000"},
                 {"1,000", 500, "500"},
                 {"1,000", 1007, "1,007"},
                 {"90,000,000,000", 90000000450, "90,000,000,450"},
                 {"none", 5, "none"}};
    for (const auto& c : cases) {
        label->SetText(c.from);
        // This first count is overtaken at once; if it lived on, the label would pass the second
        // target on its way to a higher one.
        UIRollNumber::Play(label, c.to + 99999);
        UIRollNumber::Play(label, c.to);
        for (int i = 0; i < 90; ++i) {
            Frames();
            GActionManager::inst.Update();
        }
        EXPECT_EQ(label->GetText(), c.shown);
        EXPECT_EQ(label->Object().LocalScale(), Vec3(1));
        // The finished count takes its own component off the label, with the scale back at 1.
        EXPECT_FALSE(label->GetComponent<UIRollNumber>());
    }
}

// A window that closes in the very frame in which its count ends leaves nothing behind that uses the text.
TEST_F(Numbers, ACountEndingAsItsTextGoesLeavesNothingToRunOnIt) {
    std::vector<std::string> warnings;
    // Observe hands back the former observer, which must be restored before warnings goes out of
    // scope, since the lambda holds it by reference.
    const Log::Observer before = Log::Observe([&](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) warnings.emplace_back(line);
    });
    label->SetText("0");
    UIRollNumber::Play(label, 100);
    float largest = 1;
    for (;;) {
        Frames();
        largest = std::max(largest, label->Object().LocalScale().x);
        // Leaving before Update keeps the count's last actions pending, so that they meet a
        // destroyed text in the Update after DestroyNow.
        if (label->GetText() == "100") break;
        GActionManager::inst.Update();
    }
    EXPECT_NEAR(largest, 1.2f, 0.01f) << "the count swells the text";
    DestroyNow(label->Object());
    GActionManager::inst.Update();
    Log::Observe(before);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(Numbers, APoolRisesForEverAndClimbsAgainFromZero) {
    Screen::SetTargetFrameRate(40);
    const auto pool = label->Object().AddComponent<UIRollPool>();
    pool->Init(1000000);
    Frames();
    // At 40 frames a second, 25 a frame is an idle pace of 1000 a second.
    EXPECT_EQ(label->GetText(), "1,000,025");
    pool->Set(500);
    Frames(41);
    // 500 over 40 frames is 12.5, cut to 12, and 41 frames of 12 make 492. The next frame adds the
    // idle 25 instead.
    EXPECT_EQ(label->GetText(), "492");
    Frames();
    EXPECT_EQ(label->GetText(), "517");

    // Too little to climb to in a second: the pool goes on from 0 at its idle pace.
    pool->Set(10);
    Frames(2);
    EXPECT_EQ(label->GetText(), "50");
}

// Left alone, the pool climbs on at its pace and shows it a few times a second; input shows it every frame again.
TEST_F(Numbers, APoolClimbsOnAtRestShownAFewTimesASecond) {
    Screen::SetTargetFrameRate(60);
    const auto pool = label->Object().AddComponent<UIRollPool>();
    pool->Init(1000000);
    // stoll stops at the first comma and would read 1,000,025 as 1, so the commas go first.
    const auto shown = [&] { return std::stoll(Strings::Replace(label->GetText(), ",", "")); };
    // Each call lets a whole second pass, so the order and number of calls below are part of the
    // reckoning.
    const auto changesInASecond = [&] {
        int changes = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const std::string before = label->GetText();
            Frames();
            changes += label->GetText() != before;
        }
        return changes;
    };
    EXPECT_EQ(changesInASecond(), 60);
    Frames(60 * int(Calm::kRestAfter));
    ASSERT_TRUE(Calm::Resting());
    const long long before = shown();
    EXPECT_LE(changesInASecond(), int(Calm::kRestingCountsASecond));
    EXPECT_GE(changesInASecond(), int(Calm::kRestingCountsASecond) - 1);
    // Two calls have passed since before was read, hence 2000. The shown number may lag by the
    // climb of one resting interval, and 20 more covers about a frame's worth.
    EXPECT_NEAR(shown() - before, 2000, 1000 / Calm::kRestingCountsASecond + 20);
    Input::Post({InputEvent::Kind::PointerMove});
    EXPECT_EQ(changesInASecond(), 60);
}

TEST_F(Numbers, ATimedRollKeepsItsPaceUnderSeveralDrivers) {
    // Two drivers share one roll of a second. Half a second must give 50%; if each driver moved it
    // on, it would already stand at 100%.
    canvas->AddComponent<RollText>();
    canvas->AddComponent<RollText>();
    RollText::InitRollText2(0, 100, label, 1);
    World::Step(0.25f);
    World::Step(0.25f);
    EXPECT_EQ(label->GetText(), "x50%");
    Frames(60);
    EXPECT_EQ(label->GetText(), "x100%");
}

using Presses = UiFixture;

TEST_F(Presses, BecomeLongOnlyWhileHeldInPlace) {
    std::vector<std::string> calls;
    const auto press = Block({0, 0}, {100, 100})->AddComponent<ButtonPress>();
    press->onLongPress.Add([&] { calls.push_back("long"); });
    press->onLongPressUp.Add([&] { calls.push_back("up"); });
    Tap({0, 0});
    Press({0, 0});
    Frames(42);
    Release({0, 0});
    Press({0, 0});
    Move({200, 0});
    Frames(42);
    // The quick tap gives the first "up", the held press "long" and "up". The press that slides
    // off the block gives neither.
    EXPECT_THAT(calls, ElementsAre("up", "long", "up"));
}

TEST_F(Presses, OutsideAWatchedPanelAreReported) {
    int outside = 0;
    const auto watcher = canvas->AddComponent<UIRaycaster>();
    watcher->AddMonitorElement(Block({0, 0}, {100, 100}));
    watcher->BreakEvent = [&] { ++outside; };
    Tap({0, 0});
    EXPECT_EQ(outside, 0);
    Tap({200, 0});
    EXPECT_EQ(outside, 1);
}

using Skew = UiFixture;

TEST_F(Skew, MovesEachCornerByItsOwnOffset) {
    const ObjectRef object = SceneObject::Create("image", canvas);
    object->SetSize({100, 40});
    const auto image = object->AddComponent<UISkewImage>();
    image->SetOffsetVector(UISkewImage::LeftTop, {10, 0, 0});
    image->SetOffsetVector(UISkewImage::RightButtom, {-4, 0, 0});
    std::vector<float> xs;
    for (const Vertex& vertex : image->Mesh()) xs.push_back(vertex.position.x);
    // The corners run from bottom left by top left and top right to bottom right: only top left
    // moves, from -50 to -40, and bottom right, from 50 to 46.
    EXPECT_THAT(xs, ElementsAre(-50, -40, 50, 46));
}

}  // namespace
}  // namespace reef
