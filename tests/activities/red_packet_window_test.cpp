#include "activities/tasks/newbie_reward.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/global.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "tests/support/shell_fixture.h"

namespace reef {
namespace {

class RedPacketWindow : public ShellFixture {
protected:
    /// The heading's picture of a window opened for that kind of red packet on that platform.
    std::string TitleOn(int rewardType, const std::string& platform) {
        NewbieReward::rewardType = rewardType;
        Global::platform = platform;
        const ObjectRef window = UIPopup::Load("ui_newbie_reward", "newbie_reward_view", false);
        const SpritePtr& sprite = window->FindDeep("title")->GetComponent<Image>()->GetSprite();
        Global::platform = "android";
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
    NewbieReward::leftLotteryCount = 0;
    Global::platform = "ios";
    const ObjectRef bar =
        Asset::LoadPrefab(UIPopup::inst->Object().Parent(), "ui_newbie_reward", "newbie_reward_title");
    EXPECT_EQ(bar->FindDeep("nextRoom")->GetComponent<Text>()->GetText(), "下个房间可抽取更多话费");
    NewbieReward::leftLotteryCount = 2;
    NewbieReward::needCostChip = 0;
    EventCenter::Trigger(Events::EVT_NEWBIE_REWARD_CHANGE);
    EXPECT_EQ(bar->FindDeep("tapToLottery")->GetComponent<Text>()->GetText(), "点击抽取话费");
    Global::platform = "android";
}

}  // namespace
}  // namespace reef
