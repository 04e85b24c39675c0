/*
 * Opens the VIP window at chosen levels and checks the header's texts and progress bar. Player
 * values must be set before opening, and each window is destroyed before the next opens because
 * lookups search the whole scene.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/me.h"
#include "tests/support/client_fixture.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

class VipWindow : public ClientFixture {
protected:
    static ObjectRef Open() {
        const ObjectRef window = UIPopup::Load("ui_lobby", "vip", false);
        Run(0.1f);
        return window;
    }

    // The window argument is ignored: the path is looked up in the world.
    static std::string TextAt(const ObjectRef&, std::string_view path) {
        return World::Find(path)->GetComponent<Text>()->GetText();
    }
};

TEST_F(VipWindow, TheHeaderShowsTheWayToTheNextLevelEvenWithoutOne) {
    // Experience is shown at a tenth, so a threshold of 60 reads 6.
    Me::vipLevel = 0, Me::vipExp = 0, Me::vipExpNext = 60;
    ObjectRef window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(TextAt(window, "header2/current"), "VIP0");
    EXPECT_EQ(TextAt(window, "header2/next"), "VIP1");
    EXPECT_EQ(TextAt(window, "header2/bar/Text"), "0/6");
    EXPECT_EQ(TextAt(window, "header2/tip/missing"), "6");
    EXPECT_FLOAT_EQ(World::Find("header2/bar/fill")->GetComponent<Image>()->FillAmount(), 0);
    Destroy(window);

    Me::vipLevel = 4, Me::vipExp = 6000, Me::vipExpNext = 0;
    window = Open();
    EXPECT_FLOAT_EQ(World::Find("header2/bar/fill")->GetComponent<Image>()->FillAmount(), 1)
        << "no threshold to divide by";
    Destroy(window);

    // At level 9 the header with the next level gives way to another one.
    Me::vipLevel = 9;
    window = Open();
    EXPECT_FALSE(World::Find("header2/current"));
    EXPECT_TRUE(World::Find("header/top")) << "the top level shows its line alone";
}

}  // namespace
}  // namespace reef
