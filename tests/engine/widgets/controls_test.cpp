/*
 * Drives widgets with simulated pointer, wheel and key input and checks their values, positions,
 * meshes and listener calls. The tests build blocks on the fixture's canvas, whose origin is the
 * centre with y pointing up, then send input and, where layout or motion must settle, run frames
 * before looking. Expected numbers follow from the sizes given to the blocks, so changing a size
 * means working out its results again.
 */
#include <gmock/gmock.h>

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text/text_cursor.h"
#include "engine/widgets/toggle.h"
#include "tests/support/ui_fixture.h"

namespace reef {
namespace {

using testing::ElementsAre;

// Adds builders for the widgets that several tests share. Each counting button adds to the same
// `clicks`, so a test with several buttons sees their sum.
class Widgets : public UiFixture {
protected:
    Ref<Button> CountingButton(ObjectRef object) {
        const auto button = object->AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
        return button;
    }

    /// A view 100 high on content 400 high, at its top.
    Ref<ScrollRect> List() {
        const ObjectRef view = Block({0, 0}, {100, 100});
        view->AddComponent<RectClip>();
        const auto scroll = view->AddComponent<ScrollRect>();
        // A centre at -150 with half of 400 above it puts the content's top at 50, level with the
        // view's. That leaves 300 to scroll, from position 1 at the top to 0 at the bottom.
        scroll->content = Block({0, -150}, {100, 400}, view);
        return scroll;
    }

    Ref<InputField> Field(Vec2 at) {
        const ObjectRef box = Block(at, {100, 40});
        // The box stays inactive until the label is assigned, so the field first becomes active
        // with its label in place.
        box->SetActive(false);
        const auto field = box->AddComponent<InputField>();
        field->label = SceneObject::Create("Text", box)->AddComponent<Text>();
        field->label->Object().SetSize({100, 40});
        field->label->SetAlign(Align::Left);
        box->SetActive(true);
        return field;
    }

    int clicks = 0;
};

// Stops the pointer only on the right half of the screen; the left half is the hole.
struct Hole : Component, RaycastFilter {
    bool StopsPointerAt(Vec2 screen) const override { return screen.x > Screen::Size().x / 2; }
};

TEST_F(Widgets, AClickBubblesAndNeedsPressAndReleaseOnTheButton) {
    const auto button = CountingButton(Block({0, 0}, {100, 50}));
    // This child spans 80 to 120 and the button ends at 50, so a tap at 100 reaches the button
    // only by bubbling up from the child.
    Block({100, 0}, {40, 40}, button->Object());
    std::vector<std::string> sounds;
    Control::SetSoundPlayer([&](const std::string& name) { sounds.push_back(name); });
    Tap({100, 0});
    EXPECT_EQ(clicks, 1);
    // Neither half of a click counts alone: first the release misses the button, then the press
    // does.
    Press({0, 0});
    Release({0, 200});
    Press({0, 200});
    Release({0, 0});
    button->SetInteractable(false);
    Tap({0, 0});
    button->SetInteractable(true);
    // The group sits on an ancestor and overrules the button, which is interactable again by now.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(sounds, ElementsAre("common_click"));
}

// Builds two fixtures by hand, one after the other, to see what the first one's destruction leaves
// behind. `sounds` outlives both, so a player left over from `first` would record the click made
// in `second`.
TEST(WidgetsFixture, LeavesNoSoundPlayerOrScreenSizeToTheNextTest) {
    struct Clicking : Widgets {
        // The base test class leaves TestBody pure virtual, so the struct must define it to be
        // constructed.
        void TestBody() override {}
        void Click() {
            CountingButton(Block({0, 0}, {100, 50}));
            Tap({0, 0});
        }
    };
    std::vector<std::string> sounds;
    {
        Clicking first;
        Control::SetSoundPlayer([&](const std::string& name) { sounds.push_back(name); });
        Screen::NoteSize(2340, 1080);
    }
    Clicking second;
    second.Click();
    EXPECT_THAT(sounds, testing::IsEmpty());
    EXPECT_EQ(Screen::Size(), Screen::kDesignSize);
}

TEST_F(Widgets, ACoverTakesTheClickExceptThroughItsHole) {
    CountingButton(Block({0, 0}, {100, 50}));
    const ObjectRef cover = Block({0, 0}, {500, 500});
    cover->AddComponent<Hole>();
    Tap({20, 0});
    EXPECT_EQ(clicks, 0);
    const auto hits = Pointer::RaycastAll(OnScreen({20, 0}));
    ASSERT_EQ(hits.size(), 2u);
    // Hits come topmost first: the cover, made later, lies over the button.
    EXPECT_EQ(hits[0].object, cover);
    // Calling the handler directly bypasses the cover and makes the first click; the tap through
    // the hole makes the second.
    Pointer::Execute(hits[1].object, &PointerClickHandler::OnPointerClick, {});
    Tap({-20, 0});
    EXPECT_EQ(clicks, 2);
    // The cover reaches only to 250, so nothing lies at 300.
    EXPECT_FALSE(Pointer::IsOverUi(OnScreen({300, 0})));
}

TEST_F(Widgets, AListenerMayDestroyItsButton) {
    const auto button = CountingButton(Block({0, 0}, {100, 50}));
    // Added after the counting listener, so the click is counted before the button goes, in the
    // middle of its own signal. The second tap then finds nothing to hit.
    button->onClick.Add([&] { DestroyNow(button->Object()); });
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AGroupKeepsOneToggleOnAndTellsOffBeforeOn) {
    // The toggles are made under the canvas, which is how they come to share this group.
    canvas->AddComponent<ToggleGroup>();
    std::vector<std::string> heard;
    std::vector<Ref<Toggle>> toggles;
    for (const int i : {0, 1}) {
        toggles.push_back(Block({i * 100, 0}, {50, 50})->AddComponent<Toggle>());
        toggles[i]->onValueChanged.Add([&, i](bool on) { heard.push_back(fmt::format("{} {}", i, on)); });
    }
    toggles[0]->SetOn(true);
    // Tapping the toggle that is already on neither turns it off nor tells its listeners.
    Tap({0, 0});
    Tap({100, 0});
    EXPECT_THAT(heard, ElementsAre("0 true", "0 false", "1 true"));
    // The copied toggle is on, but its copy joins the same group and must come up off.
    EXPECT_FALSE(Clone(toggles[1]->Object(), canvas)->GetComponent<Toggle>()->IsOn());
}

TEST_F(Widgets, ASliderFollowsThePointerWithinItsRange) {
    const auto slider = Block({0, 0}, {200, 20})->AddComponent<Slider>();
    slider->handle = Block({0, 0}, {20, 20}, slider->Object());
    slider->SetRange(0, 10);
    slider->wholeNumbers = true;
    std::vector<float> heard;
    slider->onValueChanged.Add([&](float value) { heard.push_back(value); });
    Press({22, 0});
    Release({500, 300});
    slider->SetValue(2);
    // The range spans the full width, -100 to 100: 22 gives (22 + 100) / 200 * 10 = 6.1, rounded
    // to 6. A release far outside stops at 10, and SetValue notifies as well.
    EXPECT_THAT(heard, ElementsAre(6, 10, 2));
    // Value 2 is a fifth of the way: -100 + 40.
    EXPECT_FLOAT_EQ(slider->handle->LocalPosition().x, -60);
}

TEST_F(Widgets, DraggingAListCancelsTheClickAndCoastsToItsEnd) {
    const auto scroll = List();
    CountingButton(scroll->content);
    // The content reaches down to -350, but the view ends at -50.
    Tap({0, -100});  // clipped away
    Press({0, -40});
    for (const float y : {-20, 0, 20, 40}) Move({0, y});
    // The pointer rose by 80 in all, and the content with it from -150, so none of the drag is
    // lost before scrolling starts.
    EXPECT_NEAR(scroll->content->AnchoredPosition().y, -70, 0.01f);
    Release({0, 40});
    Frames(180);
    // Press and release both fell on the same button; only the drag between them rules out a
    // click.
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->VerticalPosition(), 0, 0.001f);
}

TEST_F(Widgets, AListStretchesSpringsBackAndTakesTheWheel) {
    const auto scroll = List();
    Press({0, 40});
    Move({0, -60});
    // Following the pointer fully would take the content to -250. Past its end the list resists,
    // moving more than 10 but less than 50.
    EXPECT_THAT(scroll->content->AnchoredPosition().y, testing::AllOf(testing::Lt(-160), testing::Gt(-200)));
    Frames(30);
    Release({0, -60});
    Frames(90);
    EXPECT_NEAR(scroll->VerticalPosition(), 1, 0.001f);
    // The pointer was left at -60, below the view, and has to be over the list for the wheel to
    // reach it.
    Move({0, 0});
    Send({InputEvent::Kind::Wheel, {0, -1}});
    // One notch moves a fifth of the range, 60 of 300; a hundred notches stop at the end.
    EXPECT_NEAR(scroll->VerticalPosition(), 0.8f, 0.001f);
    Send({InputEvent::Kind::Wheel, {0, -100}});
    EXPECT_NEAR(scroll->VerticalPosition(), 0, 0.001f);
}

// The cases run in order on one list, each starting from the position that the last one left. For
// the second, the child's bottom is at -20 and the view's at 100, so the list moves 120 of 300, to
// 0.6. For the last, the view's top drops from 200 to 75, so it moves 125 of 300, to 0.5833.
TEST_F(Widgets, AListBringsAChildIntoViewByTheLeastMove) {
    const auto scroll = List();  // the view shows the content's top hundred, from 100 to 200
    struct Case {
        float y, height, position;
    } const cases[] = {
        {180, 40, 1},       // in view already
        {0, 40, 0.6f},      // below: its bottom comes to the view's
        {-180, 40, 0},      // at the very end
        {180, 40, 1},       // above: its top comes to the view's
        {0, 150, 0.5833f},  // taller than the view: its top shows
    };
    for (const Case& c : cases) {
        // The child sits inside another block, so ShowChild must also handle descendants that are
        // not direct children of the content.
        scroll->ShowChild(Block({0, c.y}, {100, c.height}, Block({0, 0}, {100, 400}, scroll->content)));
        EXPECT_NEAR(scroll->VerticalPosition(), c.position, 0.001f) << c.y << " " << c.height;
    }
    scroll->ShowChild(Block({0, -180}, {10, 10}));  // not in the list
    EXPECT_NEAR(scroll->VerticalPosition(), 0.5833f, 0.001f);
}

TEST_F(Widgets, AScrollbarMovesItsListFromWhereTheThumbIsHeld) {
    const auto scroll = List();
    const auto bar = Block({100, 0}, {10, 100})->AddComponent<Scrollbar>();
    bar->handle = Block({0, 0}, {10, 0}, bar->Object());
    scroll->verticalScrollbar = bar;
    // The handle starts with no height; a frame lets the list size it. The view shows a quarter of
    // the content, so the thumb is 25 high and spans 25 to 50.
    Frames();
    Press({100, 45});
    EXPECT_NEAR(scroll->VerticalPosition(), 1, 0.001f);
    Release({100, 15});
    // The thumb has 75 of travel, so 30 down is 0.4 of the range. Pressing at 45 moved nothing, as
    // the thumb is held where it was caught.
    EXPECT_NEAR(scroll->VerticalPosition(), 0.6f, 0.001f);
}

TEST_F(Widgets, NestedLayoutsSettleInOneFrame) {
    const auto column = Block({0, 0}, {300, 0})->AddComponent<ColumnLayout>();
    column->fit = Fit::Height;
    column->spacing = 10;
    const auto grid = Block({0, 0}, {110, 0}, column->Object())->AddComponent<GridLayout>();
    grid->cellSize = {50, 20};
    grid->spacing = {10, 5};
    grid->fit = Fit::Height;
    for (int i = 0; i < 4; ++i) Block({0, 0}, {1, 1}, grid->Object());
    grid->Object().Child(0)->SetActive(false);
    const ObjectRef footer = Block({0, 0}, {80, 45}, column->Object());
    Frames();
    // Two cells and a gap fill the grid's 110, so its three active children make two rows: 20 + 5
    // + 20 = 45. The column adds 10 and the footer's 45 to make 100, which needs the grid's height
    // settled first.
    EXPECT_EQ(column->Object().Size(), Vec2(300, 100));
    EXPECT_EQ(Vec2(footer->LocalPosition()), Vec2(0, -27.5f));
    // The inactive child takes no cell, so the fourth child opens the second row.
    EXPECT_EQ(Vec2(grid->Object().Child(3)->LocalPosition()), Vec2(-30, -12.5f));
}

TEST_F(Widgets, AFieldEditsWithinItsLimit) {
    const auto field = Field({0, 0});
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](std::string text) { ended.push_back(text); });
    Type("lost");
    Tap({0, 0});
    Type("ab鱼");
    Hit(Key::Left);
    Hit(Key::Backspace);
    // Unfinished input is shown at the caret, between a and the fish; the text typed next takes
    // its place.
    Send({.kind = InputEvent::Kind::Composition, .text = "hai"});
    EXPECT_EQ(field->label->GetText(), "ahai鱼");
    Type("海");
    Input::SetClipboard("1\n234");
    Hit(Key::Paste);
    // The line break is dropped and the paste cut to the two characters that still fit the limit
    // of five.
    EXPECT_EQ(field->GetText(), "a海12鱼");
    // The flag extends the selection back to the start, so x replaces all but the fish.
    Hit(Key::Home, true);
    Type("x");
    Tap({300, 0});
    Type("lost");
    EXPECT_THAT(ended, ElementsAre("x鱼"));
}

TEST_F(Widgets, TheCaretKeepsOffTheLastCharacterAndStandsOnTheBorderOfTwo) {
    const auto field = Field({0, 0});
    Tap({0, 0});
    Type("船长");
    Frames();
    const auto caretLeft = [&] {
        const auto& mesh = TextCursor::Of(*field->label)->Mesh();
        EXPECT_EQ(mesh.size(), 4u);  // the caret alone
        // Vertices 0 and 2 are opposite corners, so the smaller x is the left edge whichever comes
        // first.
        return mesh.empty() ? 0.f : std::min(mesh[0].position.x, mesh[2].position.x);
    };
    const float end = field->label->CaretAt(2).min.x;
    EXPECT_GE(caretLeft(), end + 1.5f);
    Hit(Key::Left);
    Frames();
    const float border = field->label->CaretAt(1).min.x;
    EXPECT_NEAR(caretLeft(), border - 1, 0.01f);
}

TEST_F(Widgets, APasswordIsMaskedUncopiedAndScrollsToItsCaret) {
    // This other field holds the focus first, so that Tab has somewhere to move from.
    Field({0, 100})->Focus();
    const auto field = Field({0, 0});
    field->SetInputType(InputType::Password);
    Frames();
    Hit(Key::Tab);
    Type(std::string(40, 's'));
    EXPECT_THAT(field->label->GetText(), testing::Not(testing::HasSubstr("s")));
    // The box's right edge is at 50: forty characters overflow it, and the text shifts left until
    // the caret is just inside.
    EXPECT_NEAR(field->label->CaretAt(40).max.x, 50, 0.01f);
    Input::SetClipboard("before");
    Hit(Key::SelectAll);
    Hit(Key::Copy);
    EXPECT_EQ(Input::Clipboard(), "before");
}

// Measures the drawn mesh by area and centre of mass, so it holds however many quads a fill uses.
// Radial fills run clockwise from the top: a quarter is the upper right, centred on 25, 25. Three
// quarters leave out the upper left, which puts the centre at a third of its mirrored position.
TEST_F(Widgets, AFillCoversItsShareOnTheRightSide) {
    const auto image = Block({0, 0}, {100, 100})->GetComponent<Image>();
    const struct {
        FillMethod method;
        bool reverse;
        float amount;
        Vec2 centroid;
    } cases[] = {{FillMethod::Horizontal, false, 0.2f, {-40, 0}},
                 {FillMethod::Vertical, true, 0.2f, {0, 40}},
                 {FillMethod::Radial, false, 0.25f, {25, 25}},
                 {FillMethod::Radial, true, 0.5f, {-25, 0}},
                 {FillMethod::Radial, false, 0.75f, {25 / 3.f, -25 / 3.f}}};
    for (const auto& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillReverse(c.reverse);
        image->SetFillAmount(c.amount);
        float area = 0;
        Vec3 moment(0);
        const auto& mesh = image->Mesh();
        for (size_t quad = 0; quad < mesh.size(); quad += 4) {
            // Splits each quad into triangles 0, 1, 2 and 0, 2, 3, and weights each triangle's
            // centre by its area; a collapsed quad adds nothing.
            for (const size_t i : {quad + 1, quad + 2}) {
                const Vec3 a = mesh[quad].position, b = mesh[i].position, d = mesh[i + 1].position;
                const float piece = glm::length(glm::cross(b - a, d - a)) / 2;
                area += piece;
                moment += (a + b + d) / 3.f * piece;
            }
        }
        EXPECT_NEAR(area, 10000 * c.amount, 1);
        EXPECT_LT(glm::distance(Vec2(moment) / area, c.centroid), 0.01f);
    }
}

TEST_F(Widgets, TextStaysInsideItsBoxOrGrowsIt) {
    const auto text = SceneObject::Create("label", canvas)->AddComponent<Text>();
    text->Object().SetSize({100, 30});
    text->SetText("恭喜获得一百万金币和三枚白银弹头");
    ASSERT_FALSE(text->Mesh().empty());
    // Vertices may pass the box's edges by two units.
    for (const Vertex& vertex : text->Mesh()) EXPECT_TRUE((Rect{{-52, -17}, {52, 17}}.Contains(vertex.position)));
    text->SetFit(Fit::Height);
    // With Fit::Height the box grows to the four lines that the text needs at this width.
    EXPECT_NEAR(text->Object().Size().y, 4 * text->FontSize() * kLineHeight, 0.01f);
}

}  // namespace
}  // namespace reef
