/*
 * Checks how mail texts are translated and what the mail window shows for a given mailbox. Each
 * window test passes its messages as a JSON array to Open, which plays the server's part around
 * the loading of the prefab, and then reads which parts are active and which requests went out.
 * The translation test calls the function alone and needs no window.
 */
#include <gmock/gmock.h>

#include "core/assets/asset.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "lobby/mail/mail_text.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MailWindow : public ClientFixture {
protected:
    /// The window draws its mail once the server has answered the read request that its opening sends.
    ObjectRef Open(std::string_view msgs) {
        // Both replies carry the same messages and differ only in their action, so a mail given as
        // unread is still unread after the read answer.
        const auto box = [&](std::string_view action) {
            return fmt::format(R"({{"action": "{}", "typeid": 1, "recvCnt": 1, "msgCnt": 50, "msgs": {}}})", action,
                               msgs);
        };
        // The list has to be there before the window loads. The read answer comes after a run,
        // when the window has had time to ask.
        net.Reply("message", box("list"));
        const ObjectRef window = Asset::LoadPrefab(World::Find("/main_canvas"), "ui_lobby", "mail");
        Run(0.1f);
        net.Reply("message", box("read"));
        Run(0.1f);
        return window;
    }
};

TEST_F(MailWindow, FormatsKnownWordingsThroughTheirKeysAndPassesTheRestThrough) {
    // The cases cover a wording that stays as it is, a price written with 0X for its point, an
    // item key within a sentence, a key without a text, a key that is the whole text, and free
    // text.
    const struct {
        std::string_view text, shown;
    } kCases[] = {
        {"购买12点券，获得12张点券", "购买12点券，获得12张点券"},
        {"购买0X99美元优惠大礼包，获得5颗钻石,2个锁定,300个金币",
         "购买0.99美元优惠大礼包，获得5颗钻石,2个锁定,300个金币"},
        {"您购买了有效期30天的string_item_3901，已激活该翅膀技能，有效期结束后，翅膀技能将失效。",
         "您购买了有效期30天的永恒之翼，已激活该翅膀技能，有效期结束后，翅膀技能将失效。"},
        {"string_no_such_key", "string_no_such_key"},
        {"string_mail_title", "邮件"},
        {"随便写的一封信", "随便写的一封信"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Mail::TranslateText(c.text), c.shown) << c.text;
}

TEST_F(MailWindow, AnEmptyMailboxShowsWhyAndReadsNothing) {
    const ObjectRef window = Open("[]");
    EXPECT_TRUE(window->FindDeep("no_email")->ActiveInHierarchy());
    EXPECT_FALSE(window->FindDeep("have_email")->ActiveSelf());
    // The window had nothing to mark as read, so not even the read request goes out.
    EXPECT_THAT(net.SentKeys(), IsEmpty());
}

TEST_F(MailWindow, ShowsTheFirstFiveAssetsWithPlainCountsBelowAMillion) {
    std::string assets;
    // Seven assets are more than the window is asked to show here, and the first two stand on
    // either side of the million where plain digits end.
    for (const int64_t count : {999'999, 1'000'000, 3, 4, 5, 6, 7})
        assets += fmt::format(R"({}{{"itemId": "item:13101", "count": {}}})", assets.empty() ? "" : ",", count);
    const ObjectRef window = Open(fmt::format(
        R"([{{"id": 7, "from": "System", "text": "t", "time": "2026-01-01 10:00:00", "isRead": 0, "isReceived": 0,
              "attachment": {{"assets": [{}]}}}}])",
        assets));
    EXPECT_THAT(net.SentKeys(), ElementsAre("message/read"));
    const auto num = [&](int slot) { return window->FindDeep(fmt::format("mailItem{}/num", slot)); };
    EXPECT_EQ(num(1)->GetComponent<Text>()->GetText(), "999999");
    EXPECT_NE(num(2)->GetComponent<Text>()->GetText(), "1000000");
    EXPECT_TRUE(window->FindDeep("mailItem5")->ActiveSelf());
    // A gift not yet received offers the receive button in place of the delete button.
    EXPECT_TRUE(window->FindDeep("btnReceive")->ActiveSelf());
    EXPECT_FALSE(window->FindDeep("btnDelOne")->ActiveSelf());
}

TEST_F(MailWindow, AReadMailWithoutAGiftMayGoAndAnUnreadOneMayNot) {
    // These mails have no attachment, so the read state alone decides whether the delete button
    // shows.
    for (const auto& [read, deletable] : {std::pair{1, true}, std::pair{0, false}}) {
        const ObjectRef window =
            Open(fmt::format(R"([{{"id": 3, "from": "System", "text": "t", "isRead": {}}}])", read));
        EXPECT_EQ(window->FindDeep("btnDelOne")->ActiveSelf(), deletable);
        EXPECT_FALSE(window->FindDeep("btnReceive")->ActiveSelf());
        Destroy(window);
        Run(0.1f);
    }
}

}  // namespace
}  // namespace reef
