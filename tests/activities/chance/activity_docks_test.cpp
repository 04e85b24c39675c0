/*
 * These tests drive the lobby's button bar through network replies and input events, and read back
 * which buttons exist. The fixture's bar reference is set by LoadBar, so that call must come
 * before Open is checked with Shown. Hall's activity list is static state shared between tests, so
 * a test that depends on it assigns it before loading the bar.
 */
#include "core/assets/asset.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "player/hall.h"
#include "player/me.h"
#include "player/weapon_upgrade.h"
#include "tests/support/shell_fixture.h"
#include "ui/docks/dock.h"

namespace reef {
namespace {

/// The lobby's bar with the buttons of the lucky strike and the shark hunt.
class ActivityDocks : public ShellFixture {
protected:
    void LoadBar() {
        bar = Asset::LoadPrefab(World::Find("main_canvas"), "ui_dock", "dock_lobby");
        Run(0.1f);
    }
    // An empty string makes the list empty, which closes every activity. The short run afterwards
    // lets the bar act on the reply.
    void Open(std::string_view activities) {
        net.Reply("new_activity_update", fmt::format(R"({{"openNewAct": [{}]}})", activities));
        Run(0.1f);
    }
    // Tests whether the dock holds an object in go; that object's own active flag is not looked
    // at.
    bool Shown(std::string_view dock) const { return bool(bar->GetComponent(dock).As<Dock>()->go); }

    ObjectRef bar;
};

TEST_F(ActivityDocks, FollowTheOpenActivities) {
    Hall::activities = {};
    LoadBar();
    EXPECT_FALSE(Shown("DockLuckyStrike"));
    EXPECT_FALSE(Shown("DockHuntShark"));
    Open(R"("chinese_new_year")");
    EXPECT_FALSE(Shown("DockLuckyStrike"));
    EXPECT_TRUE(Shown("DockHuntShark"));
    Open(R"("chinese_new_year", "second_anniversary_lottery")");
    EXPECT_TRUE(Shown("DockLuckyStrike"));
    Open("");
    EXPECT_FALSE(Shown("DockLuckyStrike"));
    EXPECT_FALSE(Shown("DockHuntShark"));

    // A bar that was hidden meanwhile shows what opened while it was away, and goes on following.
    bar->SetActive(false);
    Open(R"("chinese_new_year", "second_anniversary_lottery")");
    bar->SetActive(true);
    Run(0.1f);
    EXPECT_TRUE(Shown("DockLuckyStrike"));
    EXPECT_TRUE(Shown("DockHuntShark"));
    Open("");
    EXPECT_FALSE(Shown("DockLuckyStrike"));
    EXPECT_FALSE(Shown("DockHuntShark"));
}

TEST_F(ActivityDocks, TheLuckyStrikeWaitsForItsCannonAndDoesNotLookAgain) {
    // The activity is open from the start, so only the version and the 1,000,000 threshold can
    // keep the button away.
    Me::GunUpVersion = "v2";
    WeaponUpgrade::UnlockMinMultiple = {{"module_lottery", 1'000'000}};
    Hall::activities = {"second_anniversary_lottery"};
    LoadBar();
    EXPECT_FALSE(Shown("DockLuckyStrike"));
    Open(R"("second_anniversary_lottery")");
    EXPECT_FALSE(Shown("DockLuckyStrike"));
}

TEST_F(ActivityDocks, TheSiblingGamesButtonClicksOnceAndOpensItsWindow) {
    ASSERT_TRUE(Asset::LoadPrefab(World::Find("main_canvas"), "ui_pvorq", "pvorq_btn"));
    Run(0.1f);
    // The counter runs on across tests, so only the difference counts.
    const int clicks = AudioEngine::TimesStarted("common_click");
    // Down and up land on the same point, the middle of the screen, which the button has to cover.
    Send({InputEvent::Kind::PointerDown, Screen::Size() / 2.f});
    Send({InputEvent::Kind::PointerUp, Screen::Size() / 2.f});
    Run(0.1f);
    EXPECT_EQ(AudioEngine::TimesStarted("common_click") - clicks, 1);
    EXPECT_THAT(OpenWindows(), testing::Contains("pvorq_main"));
}

}  // namespace
}  // namespace reef
