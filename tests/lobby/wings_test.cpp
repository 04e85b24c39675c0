/*
 * Checks the wording of a wing's remaining time and the wing page's answer to events. The page
 * test fills the static Wing model, loads the page, and then sends events that make the page read
 * the model again. The model outlives the page, so the test empties it at the end.
 */
#include <gmock/gmock.h>

#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/utils/server_clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/toggle.h"
#include "lobby/wings/wing.h"
#include "lobby/wings/wing_view.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

using WingTab = ClientFixture;

TEST_F(WingTab, SaysTheTimeLeftInTheLargestWholeUnit) {
    // Each unit is tried at its edge: 3599 s are still 59 minutes and 3600 s are 1 hour. Zero and
    // less give no text, and 3906 is permanent whatever the seconds say.
    const struct {
        int wing, seconds;
        std::string_view said;
    } kCases[] = {{3902, 0, ""},
                  {3902, -5, ""},
                  {3902, 59, "剩余不足1分钟"},
                  {3902, 60, "剩余1分钟"},
                  {3902, 3599, "剩余59分钟"},
                  {3902, 3600, "剩余1小时"},
                  {3902, 86399, "剩余23小时"},
                  {3902, 86400, "剩余1天"},
                  {3906, 60, "永久有效"}};
    for (const auto& c : kCases) EXPECT_EQ(WingTimeLeftText(c.wing, c.seconds), c.said) << c.wing << " " << c.seconds;
}

TEST_F(WingTab, ARefusedSkillSwitchGoesBackToTheStateThatHolds) {
    Wing::SetAvailableWingIds({3901, 3902});
    const int64_t later = Utils::GetTimeStamp() + 3600;
    // Of the two available wings only 3901 is owned, for another hour and with its skill on; 3902
    // serves below as the one not owned.
    Wing::InitWingsInfo({{3901, later}}, {{3901, WingInfo::kSkillOn}});
    const ObjectRef page = Asset::LoadPrefab(World::Find("/main_canvas"), "ui_lobby", "wing");
    Run(0.1f);
    const auto toggle = page->FindDeep("toggleSkill")->GetComponent<Toggle>();
    ASSERT_TRUE(toggle->Object().ActiveSelf());
    EXPECT_TRUE(toggle->IsOn());

    // Moves only the switch. The event then makes the page take the state from the model, where
    // the skill is still on.
    toggle->SetOn(false);
    EventCenter::Trigger(Events::EVT_WING_SKILL_STATE);
    EXPECT_TRUE(toggle->IsOn()) << "the model keeps the skill on";
    EXPECT_TRUE(Wing::prolong());

    EventCenter::Trigger(Events::EVT_CLICK_WING_ITEM, {3902});
    EXPECT_FALSE(toggle->Object().ActiveSelf()) << "a wing not owned has no switch";
    EXPECT_TRUE(page->FindDeep("descBg")->ActiveSelf());
    EventCenter::Trigger(Events::EVT_CLICK_WING_ITEM, {3906});
    EXPECT_FALSE(page->FindDeep("descBg")->ActiveSelf()) << "a wing without a skill shows no empty description";
    Destroy(page);
    Run(0.1f);
    Wing::SetAvailableWingIds({});
    Wing::InitWingsInfo({}, {});
}

}  // namespace
}  // namespace reef
