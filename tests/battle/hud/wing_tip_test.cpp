/*
 * Steps the world by hand to check when queued wing banners appear and go, and which sprite each
 * kind names. Show only queues: a banner comes up in a later frame, so the waiting count and the
 * active windows on the popup canvas are read between steps of 0.1 s.
 */
#include "battle/hud/wings/wing_tip.h"

#include "tests/support/shell_fixture.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

using WingBanners = ShellFixture;

std::vector<const SceneObject*> ShownBanners() {
    std::vector<const SceneObject*> shown;
    for (const SceneObject* window : UIPopup::inst->canvas->Children()) {
        if (window->Name() == "wing_tip" && window->ActiveSelf()) shown.push_back(window);
    }
    return shown;
}

TEST_F(WingBanners, WaitTheirTurnAndGoAfterTheirTime) {
    const ObjectRef host = SceneObject::Create("host");
    const auto tip = host->AddComponent<WingTip>();
    World::Step(0);
    ASSERT_EQ(WingTip::Inst(), tip);

    tip->Show(WingTip::Types::speedUp);
    tip->Show("fish_text_launch");
    EXPECT_EQ(WingTip::Waiting(), 2u);
    EXPECT_TRUE(ShownBanners().empty());

    const auto frames = [](int count) {
        for (int i = 0; i < count; ++i) World::Step(0.1f);
    };
    frames(1);
    EXPECT_EQ(ShownBanners().size(), 1u);
    EXPECT_EQ(WingTip::Waiting(), 1u);
    // The second waits for more than 1.25 s of frames since the first came up.
    frames(12);
    EXPECT_EQ(ShownBanners().size(), 1u);
    // The first came up in frame 1, so frame 13 is 1.2 s after it and frame 14, at 1.3 s, is the
    // first past the limit.
    frames(1);
    EXPECT_EQ(ShownBanners().size(), 2u);
    EXPECT_EQ(WingTip::Waiting(), 0u);
    // Each stays 3 s.
    frames(14);
    EXPECT_EQ(ShownBanners().size(), 2u);
    // Frame 33 is 3.2 s after the first banner but 1.9 s after the second.
    frames(5);
    EXPECT_EQ(ShownBanners().size(), 1u);
    frames(13);
    EXPECT_TRUE(ShownBanners().empty());
}

TEST_F(WingBanners, NameTheirSpritesByKindAndNoneForAnUnknownKind) {
    EXPECT_EQ(WingTip::SpriteOf(0), "fish_txt_bullet");
    EXPECT_EQ(WingTip::SpriteOf(1), "fish_txt_skill");
    EXPECT_EQ(WingTip::SpriteOf(2), "fish_txt_locking");
    EXPECT_EQ(WingTip::SpriteOf(3), "fish_txt_rage");
    EXPECT_EQ(WingTip::SpriteOf(4), "");
    EXPECT_EQ(WingTip::SpriteOf(-1), "");
}

}  // namespace
}  // namespace reef
