/*
 * Exercises the bag's dialogs, its main window, the name length and the profile window against a
 * faked server. A bag test first gives the client its items through a reply and sets the diamonds,
 * then opens a dialog, presses its handlers and reads the count, the texts or the requests sent.
 * Contents and balance have to be in place before the dialog opens, as its limits come from them.
 * The profile test sets Me in the same way before each load.
 */
#include <gmock/gmock.h>

#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/utils/server_clock.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/world.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "lobby/bag/bag_dialogs.h"
#include "lobby/bag/user_bag.h"
#include "lobby/profile/change_name.h"
#include "player/me.h"
#include "player/wallet.h"
#include "store/shop/shop.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BagWindow : public ClientFixture {
protected:
    // Takes the items as JSON objects joined by commas and wraps them into one tab of a list
    // reply; the doubled braces are fmt's escape for single ones. In these tests a kindId is the
    // item id used by the dialogs plus 10000, so 13101 is opened as 3101.
    void Hold(const std::string& items) {
        net.Reply("item", fmt::format(R"({{"action": "list", "tabs": [{{"items": [{}]}}]}})", items));
    }

    template <class T>
    Ref<T> Open(std::string_view name, int itemId) {
        const auto dialog = Asset::LoadPrefab<T>(World::Find("/main_canvas"), "ui_bag", name);
        // The item is set before the first run, so the dialog already knows it when time starts to
        // pass.
        dialog->SetData(itemId);
        Run(0.1f);
        return dialog;
    }

    /// The counts that a held button runs through, each once.
    template <class T>
    static std::vector<int> Repeat(T& dialog, void (CountDialog::*press)(), int changes) {
        std::vector<int> seen;
        (dialog.*press)();
        // Ends only after the asked number of changes, so it must be called where the count can
        // move. A change made by the press itself is not noted, as the count is first read after
        // it.
        while (std::ssize(seen) < changes) {
            const int before = dialog.Count();
            // A sixteenth of a second is a short step, and it is exact in binary. Two changes
            // within one step would be seen as one.
            Run(1 / 16.f);
            if (dialog.Count() != before) seen.push_back(dialog.Count());
        }
        dialog.OnBtnPressUp();
        return seen;
    }
};

TEST_F(BagWindow, TheBuyStepperWrapsWithinWhatTheDiamondsPayFor) {
    Hold(R"({"id": 1, "kindId": 13101, "count": 9994})");  // 5 short of the most that a bag holds
    HandlerPlayerProperty::Inst().diamond = 11;            // 5 at 2 each
    const auto buy = Open<BagBuyItem>("bag_buy", 3101);
    // The count starts at 1, so one step down wraps to the top, 5, and one step up from there
    // wraps back to 1.
    buy->OnBtnSub();
    EXPECT_EQ(buy->Count(), 5);
    buy->OnBtnAdd();
    EXPECT_EQ(buy->Count(), 1);
    EXPECT_EQ(buy->diamondNum->GetText(), "2");
}

TEST_F(BagWindow, ALargeDiamondBalanceIsNotCutShort) {
    Hold(R"({"id": 1, "kindId": 13101, "count": 1})");
    // Cut to 32 bits, this balance would be 10 and pay for 5. Read in full it pays for far more
    // than the bag can take, so the bag's room is the limit: 9999 - 1 = 9998.
    HandlerPlayerProperty::Inst().diamond = (int64_t{1} << 32) + 10;
    const auto buy = Open<BagBuyItem>("bag_buy", 3101);
    buy->OnBtnSub();
    EXPECT_EQ(buy->Count(), 9998) << "the most that the bag still holds";
}

TEST_F(BagWindow, ABreakDownIsToldWhenTheServerHasDoneIt) {
    Hold(R"({"id": 7, "kindId": 13591, "count": 3})");
    const ObjectRef window = Asset::LoadPrefab(World::Find("/main_canvas"), "ui_bag", "bag");
    Run(0.1f);
    const auto bag = window->GetComponent<UserBag>();
    EventCenter::Trigger("click_bag_item", {3591});
    // Empties the requests so far, so that the parameters read below belong to the break-down.
    net.Sent();
    bag->OnBtnClick("suipianfenjie");
    Run(0.1f);
    EXPECT_EQ(TakeBoxText(), "none");
    // The request names the bag entry by its own id, 7, and not by its kind, 13591.
    EXPECT_EQ(net.SentParams().Long("itemId"), 7);
    net.Reply("item", R"({"action": "open", "code": 0})");
    EXPECT_EQ(TakeBoxText(), "分解成功！");
}

TEST_F(BagWindow, HeldButtonsGoFasterAndWrapAsTheyAlwaysHave) {
    Hold(R"({"id": 1, "kindId": 13101, "count": 1})");
    HandlerPlayerProperty::Inst().diamond = 40;
    const auto buy = Open<BagBuyItem>("bag_buy", 3101);
    // The diamonds pay for 20. The steps grow by one each time, 1 to 5, which leads from 1 to 16;
    // a step of 6 would reach 22, so the count wraps to 1.
    EXPECT_THAT(Repeat(*buy, &CountDialog::OnBtnPress, 6), ElementsAre(2, 4, 7, 11, 16, 1));
    // Nine single steps bring the count from 1 to 10. The hold downwards starts again with a step
    // of 1, as Repeat has released the button: 9, 7, 4, and then past the bottom to 19.
    for (int i = 1; i < 10; ++i) buy->OnBtnAdd();
    EXPECT_THAT(Repeat(*buy, &CountDialog::OnBtnSubPress, 5), ElementsAre(9, 7, 4, 19, 17));
}

// With nothing that the diamonds pay for, the count stays at one, and the server's answer tells why it is refused.
TEST_F(BagWindow, WithNothingAffordableTheCountStaysAtOneAndOKAsksTheServer) {
    Hold(R"({"id": 1, "kindId": 13101, "count": 1})");
    HandlerPlayerProperty::Inst().diamond = 1;
    const auto buy = Open<BagBuyItem>("bag_buy", 3101);
    EXPECT_EQ(buy->buyNum->GetText(), "1");
    EXPECT_EQ(buy->diamondNum->GetText(), "2");
    buy->OnBtnSub();
    buy->OnBtnAdd();
    buy->OnBtnSubPress();
    // Holds the button long enough for repeats to come, and the count still may not move.
    Run(1);
    buy->OnBtnSubPressUp();
    EXPECT_EQ(buy->Count(), 1);
    // Other windows may have played the sound already, so the count is compared with this one and
    // not with zero.
    const int hidden = AudioEngine::TimesStarted("window_hide");
    buy->OnBtnOK();
    Run(0.1f);
    EXPECT_FALSE(buy) << "it closes";
    EXPECT_EQ(AudioEngine::TimesStarted("window_hide"), hidden) << "destroyed, not closed as a window";
    // Kept in a variable because reading the requests empties them, and three checks need them.
    const std::vector<Json> sent = net.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].String("cmd") + "/" + sent[0].At("params").String("action"), "item_fish/buy");
    EXPECT_EQ(sent[0].At("params").Int("count"), 1);
}

TEST_F(BagWindow, AGiftNeverExceedsWhatIsHeldAndWaitsForItsOwnRecipient) {
    Hold(R"({"id": 1, "kindId": 13106, "count": 3})");
    const auto give = Open<BagSendItem>("bag_send", 3106);
    // Typed text is brought into range when editing ends: 50 falls to the 3 held, and text that is
    // no number becomes 1.
    give->itemNum->onEndEdit.Emit("50");
    EXPECT_EQ(give->Count(), 3);
    give->itemNum->onEndEdit.Emit("x");
    EXPECT_EQ(give->Count(), 1);

    give->userId->onEndEdit.Emit("10002");
    // The second id replaces the first while both answers are still due. Only the answer that
    // carries 10003 may show the confirm button.
    give->userId->onEndEdit.Emit("10003");
    EventCenter::Trigger("verify_call_back", {0, 10002, "渔友10002"});
    EXPECT_FALSE(give->btnConfirm->ActiveSelf()) << "the answer about an earlier id was taken";
    EventCenter::Trigger("verify_call_back", {0, 10003, "渔友10003"});
    EXPECT_TRUE(give->btnConfirm->ActiveSelf());

    give->OnBtnOK();
    // The second press must send nothing, so the list below holds one present after the two id
    // checks.
    give->OnBtnOK();
    EXPECT_THAT(net.SentKeys(), ElementsAre("game/verifyUserId", "game/verifyUserId", "game/present"));
}

TEST_F(BagWindow, TellsTheTimeLeftInItsLargestWholeUnit) {
    // The server's time is in milliseconds and the function takes seconds. Units are cut, not
    // rounded: 90 minutes give 1 hour, and a moment already past gives an empty text.
    const int64_t now = Utils::GetServerNowTime() / 1000;
    EXPECT_EQ(UserBag::GetOverDueTime(now + 90 * 60), "1小时");
    EXPECT_EQ(UserBag::GetOverDueTime(now + 30), "30秒");
    EXPECT_EQ(UserBag::GetOverDueTime(now + 3 * 86400 + 5), "3天");
    EXPECT_EQ(UserBag::GetOverDueTime(now - 1), "");
}

TEST_F(BagWindow, OnlyTheFirstTwoKeysGetButtons) {
    Hold(R"({"id": 1, "kindId": 13106, "count": 3}, {"id": 2, "kindId": 13726, "count": 1})");
    const ObjectRef window = Asset::LoadPrefab(World::Find("/main_canvas"), "ui_bag", "bag");
    Run(0.1f);
    const auto bag = window->GetComponent<UserBag>();
    EventCenter::Trigger("click_bag_item", {3726});
    EXPECT_EQ(bag->_action1, "egg");
    EXPECT_EQ(bag->_action2, "hatch");
}

TEST(NameWidth, CountsIdeographsTwice) {
    // An ideograph counts 2 and a Latin letter 1, whatever their length in UTF-8: six ideographs
    // and abc give 6 * 2 + 3 = 15.
    const std::pair<std::string_view, int> kCases[] = {
        {"深海船长阿尔法", 14}, {"深海船长阿尔法贝", 16}, {"abcdefghijklmn", 14}, {"深海船长阿尔abc", 15}, {"", 0}};
    for (const auto& [name, width] : kCases) EXPECT_EQ(ChangeName::GetNameLength(name), width) << name;
}

}  // namespace
}  // namespace reef

namespace reef {
namespace {

class ProfileWindow : public ClientFixture {};

TEST_F(ProfileWindow, CountsExperienceFromTheLevelBelow) {
    // The experience held is a running total, while the bar starts anew: at level 2 the first 100
    // points are taken off, so 250 shows as 150 of 300.
    const struct {
        int level, exp;
        std::string_view shown;
    } kCases[] = {{1, 40, "40/100"}, {2, 100, "0/300"}, {2, 250, "150/300"}, {3, 300, "300/580"}};
    for (const auto& c : kCases) {
        Me::level = c.level;
        Me::exp = c.exp;
        const ObjectRef window = Asset::LoadPrefab(World::Find("/main_canvas"), "ui_lobby", "user_info");
        Run(0.1f);
        EXPECT_EQ(window->FindDeep("progress/Text")->GetComponent<Text>()->GetText(), c.shown)
            << c.level << " " << c.exp;
        Destroy(window);
        Run(0.1f);
    }
}

}  // namespace
}  // namespace reef
