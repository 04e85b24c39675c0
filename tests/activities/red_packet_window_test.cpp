/*
 * Opens the red packet window and its top bar from their prefabs and checks headings, texts and
 * the draw button. What they show is driven by the static fields of NewbieReward and by
 * Global::platform, so a test sets these first and then loads the prefab or triggers the change
 * event. Both outlive a test, which is why the platform is put back to "android" after use.
 */
#include "activities/tasks/newbie_reward.h"
#include "activities/tasks/newbie_reward/red_packet_bar.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/global.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "tests/support/shell_fixture.h"

namespace reef {
namespace {

class RedPacketWindow : public ShellFixture {
protected:
    /// The heading's picture of a window opened for that kind of red packet on that platform.
    std::string TitleOn(int rewardType, const std::string& platform) {
        // Kind and platform must be in place before the load, since the heading is read right
        // after it without running a frame.
        NewbieReward::rewardType = rewardType;
        Global::platform = platform;
        const ObjectRef window = UIPopup::Load("ui_newbie_reward", "newbie_reward_view", false);
        const SpritePtr& sprite = window->FindDeep("title")->GetComponent<Image>()->GetSprite();
        Global::platform = "android";
        // A heading without a picture gives an empty name instead of a null access.
        return sprite ? sprite->Name() : "";
    }
};

TEST_F(RedPacketWindow, TheThirdKindHasItsOwnHeadingExceptOnIos) {
    const std::string own = TitleOn(3, "android");
    EXPECT_THAT(own, testing::EndsWith("newbie_reward_title1"));
    EXPECT_NE(TitleOn(3, "ios"), own) << "iOS keeps the template's heading";
}

TEST_F(RedPacketWindow, OnIosTheTopBarSaysWhereMoreDrawsAreAndAsksForTheTap) {
    NewbieReward::rewardType = 0;
    NewbieReward::costChipCongfig = {1000};
    NewbieReward::isLotteryFinish = false;
    // No draws left while the lottery is unfinished: in this state the bar points to the next
    // room.
    NewbieReward::leftLotteryCount = 0;
    Global::platform = "ios";
    const ObjectRef bar =
        Asset::LoadPrefab(UIPopup::inst->Object().Parent(), "ui_newbie_reward", "newbie_reward_title");
    EXPECT_EQ(bar->FindDeep("nextRoom")->GetComponent<Text>()->GetText(), "下个房间可抽取更多话费");
    NewbieReward::leftLotteryCount = 2;
    NewbieReward::needCostChip = 0;
    // The bar is already loaded, so the changed counts reach its text through this event.
    EventCenter::Trigger(Events::EVT_NEWBIE_REWARD_CHANGE);
    EXPECT_EQ(bar->FindDeep("tapToLottery")->GetComponent<Text>()->GetText(), "点击抽取话费");
    Global::platform = "android";
}

TEST_F(RedPacketWindow, WithNoDrawsLeftOnlyTheLastRoomsButtonClosesTheWindow) {
    NewbieReward::leftLotteryCount = 0;
    NewbieReward::isLotteryFinish = false;
    // Away from a table the way on is refused here; only the last room's window has nowhere to lead and closes.
    for (const auto& [room, stays] : {std::pair{"28001", true}, {"28010", true}, {"28005", false}}) {
        NewbieReward::roomId = room;
        NewbieReward::OpenMainWindow();
        Run(0.1f);
        const ObjectRef window = World::Find("main_canvas")->FindDeep("newbie_reward_view");
        ASSERT_TRUE(window) << "the window opens in the view, not among the popups";
        window->FindDeep("btnDraw")->GetComponent<Button>()->onClick.Emit();
        Run(0.1f);
        EXPECT_EQ(World::Find("main_canvas")->FindDeep("newbie_reward_view") != nullptr, stays) << room;
        // A window left open would be found again by name in the next round; the run after it
        // gives the removal time to take effect.
        if (stays) Destroy(*window);
        Run(0.1f);
    }
}

}  // namespace
}  // namespace reef
