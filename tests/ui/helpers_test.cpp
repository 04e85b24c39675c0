// The small components that templates and scripts put on other things.

#include <gmock/gmock.h>

#include "engine/base/settings.h"
#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "tests/support/ui_fixture.h"
#include "ui/screen/fits.h"
#include "ui/screen/ui.h"
#include "ui/screen/ui_safe_area.h"
#include "ui/widgets/bubble.h"
#include "ui/widgets/lifetimes.h"
#include "ui/widgets/pointer_components.h"
#include "ui/widgets/toggle_styles.h"

namespace reef {
namespace {

using Helpers = UiFixture;

TEST_F(Helpers, APictureCoversTheScreenAgainAfterAResize) {
    // Both pictures are half of a 1136 by 640 screen, hence scale 2. At 1704 by 640 the width asks
    // for 1704 / 568 = 3 and the height still for 2; covering takes the larger. UIBg fits once and
    // stays at 2.
    const ObjectRef following = Block({}, {568, 320}), once = Block({}, {568, 320});
    following->AddComponent<FullScreenImage>();
    once->AddComponent<UIBg>();
    Frames(2);
    EXPECT_FLOAT_EQ(following->LocalScale().x, 2);
    Screen::NoteSize(1704, 640);
    Frames(2);
    EXPECT_FLOAT_EQ(following->LocalScale().x, 3);
    EXPECT_FLOAT_EQ(once->LocalScale().x, 2);
}

TEST_F(Helpers, ACameraSeesTheDesignsWidthOnANarrowScreenAndItsHeightOnAWideOne) {
    Screen::NoteSize(1024, 768);
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->Object().AddComponent<Adapter>();
    Frames();
    // The orthographic size is half the visible height. The design's half width, 5.68, divided by
    // the aspect 1024 / 768 gives 4.26, more than the 3.2 that its height needs.
    EXPECT_NEAR(camera->OrthographicSize(), 4.26f, 1e-4f);
    Screen::NoteSize(2340, 1080);
    Frames();
    // This screen is wider than the design, so half the design's height, 320 units at 100 to one,
    // decides.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3.2f);
}

TEST_F(Helpers, TheSafeAreaInsetsAPanelButNotItsBackground) {
    Settings::Set("screen.notch", "71");
    Frames();
    const ObjectRef panel = Block({}, {}), background = Block({}, {}, panel);
    // Stretched anchors make both objects follow their parents' size, so an inset of the panel
    // would shrink the background as well if it were not fixed.
    for (const ObjectRef& object : {panel, background}) object->SetAnchors({0, 0}, {1, 1});
    panel->AddComponent<UISafeArea>()->FixedBackground(background);
    // The notch is taken off both sides: 1136 - 2 * 71 = 994. The height is untouched.
    EXPECT_EQ(panel->Size(), Vec2(994, 640));
    EXPECT_EQ(background->Size(), Vec2(1136, 640));

    // Each side is cut down to whole units on its own, so they may differ.
    Screen::NoteSize(2340, 1080);
    Settings::Set("screen.notch", "88");
    const ObjectRef wide = Block({}, {});
    wide->SetAnchors({0, 0}, {1, 1});
    wide->AddComponent<UISafeArea>();
    EXPECT_EQ(wide->OffsetMin(), Vec2(42, 0));
    EXPECT_EQ(wide->OffsetMax(), Vec2(-44, 0));
}

TEST_F(Helpers, TheLeftInsetIsTheNotchScaledByTheSafeWidthAndCapped) {
    Screen::NoteSize(2340, 1080);
    // A notch of 30 leaves 2340 - 60 = 2280 of the width, and 30 * 2280 / 2340 is 29.23. A notch
    // of 80 would give about 74.5 and is held at 55. The right side stays 0 throughout.
    for (const auto& [notch, inset] : {std::pair{"80", 55.f}, {"30", 29.23f}, {"0", 0.f}}) {
        Settings::Set("screen.notch", notch);
        // A new UI is made for each notch, after the setting, so that it reads the value under
        // trial.
        SceneObject::Create("ui")->AddComponent<UI>();
        Frames();
        EXPECT_NEAR(UI::leftSpace, inset, 0.01f) << notch;
        EXPECT_EQ(UI::rightSpace, 0);
    }
}

TEST_F(Helpers, ACaptionFollowsItsToggle) {
    const ObjectRef tabs = SceneObject::Create("tabs", canvas), tab = Block({}, {100, 50}, tabs);
    tab->AddComponent<Toggle>()->SetOn(false);
    const auto caption = SceneObject::Create("Text", tab)->AddComponent<Text>();
    const auto group = tabs->AddComponent<UIToggleGroup>();
    group->normalFontSize = 20;
    group->selectFontSize = 30;
    // Applies the new sizes to the toggle's present state; without it the caption would have to
    // wait for a change.
    group->Refresh();
    EXPECT_EQ(caption->FontSize(), 20);
    Tap({});
    EXPECT_EQ(caption->FontSize(), 30);
}

TEST_F(Helpers, ALaterHideReplacesAnEarlierOne) {
    const ObjectRef tip = Block({}, {10, 10}), bubble = Block({}, {10, 40}, Block({}, {}));
    SceneObject::Create("label", bubble)->AddComponent<Text>();
    const auto speech = bubble->Parent()->AddComponent<UIBubble>();
    const auto hider = tip->AddComponent<UIAutoHide>();
    // The first 60 frames outlast the earlier 0.5 s but not the later 1.5 s, so anything still
    // visible then has dropped the first call's time.
    for (const float seconds : {0.5f, 1.5f}) {
        hider->Hide(seconds);
        speech->Show("你好，船长", seconds);
    }
    EXPECT_GT(bubble->Size().x, 100);
    Frames(60);
    EXPECT_TRUE(tip->ActiveSelf() && bubble->ActiveSelf());
    Frames(60);
    // The tip is merely switched off, while the component that hid it is gone, so its reference is
    // empty.
    EXPECT_FALSE(tip->ActiveSelf() || bubble->ActiveSelf() || hider);
}

TEST_F(Helpers, AChildTakesItsParentWithIt) {
    const ObjectRef parent = Block({}, {}), child = Block({}, {}, parent);
    child->AddComponent<UIAutoDestroyParent>();
    Destroy(child);
    // Two frames leave time for the parent's removal, which follows from the child's.
    Frames(2);
    EXPECT_FALSE(parent);
}

TEST_F(Helpers, APressIsRelayedAndItsZoomUndone) {
    const ObjectRef card = Block({}, {100, 100});
    // The zoom and the relay sit on the same object and must both get the press; neither may
    // swallow it.
    card->AddComponent<UITouchZoom>()->factor = 1.5f;
    int clicks = 0;
    card->AddComponent<EventRelay>()->OnPointerClickCallback = [&](const PointerEvent&) { ++clicks; };
    Press({});
    EXPECT_FLOAT_EQ(card->LocalScale().x, 1.5f);
    Release({});
    EXPECT_FLOAT_EQ(card->LocalScale().x, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Helpers, AnOverlapIsRelayedWithTheOtherBox) {
    const ObjectRef still = SceneObject::Create("still"), falling = SceneObject::Create("falling");
    const Ref<BoxTrigger> stillBox = still->AddComponent<BoxTrigger>();
    falling->AddComponent<BoxTrigger>();
    falling->AddComponent<Rigidbody>();
    // Three units up the boxes are apart. The object is then set to 0.5 by hand, so that the
    // meeting does not depend on how fast it falls.
    falling->SetLocalPosition(Vec3(0, 3, 0));
    std::vector<BoxTrigger*> met;
    // The relay sits on the falling object and is handed the other box, not its own.
    falling->AddComponent<EventRelay>()->OnOverlapEnterCallback = [&](Ref<BoxTrigger> other) {
        met.push_back(&*other);
    };
    Frames(2);
    EXPECT_TRUE(met.empty());
    falling->SetLocalPosition(Vec3(0, 0.5f, 0));
    Frames(2);
    EXPECT_THAT(met, testing::ElementsAre(&*stillBox)) << "once, as the overlap begins";
}

}  // namespace
}  // namespace reef
