#include "activities/tasks/newbie_reward.h"
#include "core/global.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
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

}  // namespace
}  // namespace reef
