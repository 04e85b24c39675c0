#include "activities/chance/dole_data.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/global.h"
#include "engine/widgets/text.h"
#include "player/wallet.h"
#include "tests/support/shell_fixture.h"

namespace reef {
namespace {

using testing::ElementsAre;

constexpr char kOffer[] = R"({"code": 0, "gift_info": {"end_ts": 4000000000, "show_type": 1, "prodId": "b",
    "prodPrice": 12, "chips": 200000, "max_multiple": 3, "charge_level": 12, "old_prod_id": "a", "old_prod_price": 6,
    "old_chips": 100000, "old_max_multiple": 2, "old_charge_level": 6}})";
constexpr char kReels[] = R"({"res": {"6": {"base_chip": 100000, "indexs": [[0.1, [0, 4]], [2, [11]]]},
    "12": {"base_chip": 200000, "indexs": [[0.2, [0]]]}}})";

class DoleWindows : public ShellFixture {
protected:
    /// With no offer yet: an earlier test's offer and reels would answer for this one's.
    DoleWindows() {
        Global::currentScene = "lobby";
        DoleData::info = nullptr;
        DoleData::reels = nullptr;
        DoleData::win = nullptr;
        DoleData::buyGift.reset();
        DoleData::showType = 0;
    }

    static ObjectRef Main() { return UIPopup::inst->canvas->Find("dole_main"); }
    static ObjectRef LeftReels() { return Main()->FindDeep("leftCard/LeftPart/reelHolder/reelRoot"); }
    static std::string Slot(int n) {
        return LeftReels()->Find("reel/slot" + std::to_string(n))->GetComponentInChildren<Text>()->GetText();
    }
};

// The offer's window opens by itself in the lobby, and each later offer fills the packs afresh: one reel a pack.
TEST_F(DoleWindows, ARepeatedOfferKeepsOneReelAPack) {
    net.Reply("game_dgb_get_lottery_indexs", kReels);
    net.Reply("game_discount_gift_bkrpt", kOffer);
    Run(0.1f);
    ASSERT_TRUE(Main());
    for (int i = 0; i < 3; ++i) {
        net.Reply("game_discount_gift_bkrpt", kOffer);
        Run(0.1f);
    }
    EXPECT_EQ(LeftReels()->ChildCount(), 1);
    EXPECT_THAT((std::array{Slot(0), Slot(4), Slot(11), Slot(1)}), ElementsAre("+1万", "+1万", "+20万", "+0"));
}

// A reel of percentages is the pack's own artwork, and needs no values.
TEST_F(DoleWindows, PercentReelsAreTheirPacksArtwork) {
    std::string offer = kOffer;
    offer.replace(offer.find("\"show_type\""), 0, R"("wheel_show_type": 1, )");
    net.Reply("game_discount_gift_bkrpt", offer);
    Run(0.1f);
    EXPECT_EQ(LeftReels()->Child(0)->Name(), "reel_2");
    EXPECT_EQ(LeftReels()->Find("reel_2/slot11")->GetComponentInChildren<Text>()->GetText(), "+200%");
    EXPECT_THAT(net.SentKeys(), testing::Not(testing::Contains("game/dgb_get_lottery_indexs")));
}

// Without the reel values the slots wait for them, and the window asks for them itself.
TEST_F(DoleWindows, MissingReelValuesAreAskedForAndFilledIn) {
    net.Reply("game_discount_gift_bkrpt", kOffer);
    Run(0.1f);
    EXPECT_EQ(Slot(0), "…");
    EXPECT_THAT(net.SentKeys(), testing::Contains("game/dgb_get_lottery_indexs"));
    net.Reply("game_dgb_get_lottery_indexs", kReels);
    Run(0.1f);
    EXPECT_EQ(LeftReels()->ChildCount(), 1);
    EXPECT_EQ(Slot(11), "+20万");
}

// An answer with a code of its own is still the server's word on the offer: it is kept, shown and told.
TEST_F(DoleWindows, AnOfferIsTakenWhateverItsCode) {
    static int told = 0;
    EventCenter::Listen(Events::EVT_DOLE_UPDATE, [] { ++told; });
    net.Reply("game_discount_gift_bkrpt", kOffer);
    std::string offer = kOffer;
    offer.replace(offer.find("\"code\": 0"), 9, "\"code\": 3");
    offer.replace(offer.find("\"prodId\": \"b\""), 13, "\"prodId\": \"c\"");
    net.Reply("game_discount_gift_bkrpt", offer);
    ASSERT_TRUE(DoleData::info);
    EXPECT_EQ(DoleData::info->code, 3);
    EXPECT_EQ(DoleData::info->gift2.prodId, "c");
    EXPECT_EQ(told, 2);
    Run(0.1f);
    EXPECT_TRUE(Main());
}

// However the reel's window goes, the wallet takes the user record again, and its hold on the gold ends.
TEST_F(DoleWindows, TheBackKeyLeavesTheWalletFollowingTheServer) {
    net.Reply("game_discount_gift_bkrpt", kOffer);
    DoleData::buyGift = DoleData::info->gift1;
    HandlerPlayerProperty::Inst().IsSyncUserInfo = false;
    UIPopup::Load("ui_dole", "dole_win", false);
    Run(0.1f);
    net.Reply("game_discount_gift_lottery", R"({"index": [3, -1], "multiple": [0.5, 0]})");
    Run(0.1f);
    EXPECT_EQ(HandlerPlayerProperty::Inst().evtLists.size(), 1u) << "the reel holds the gold back";
    PressBack();
    Run(0.1f);
    EXPECT_FALSE(UIPopup::inst->canvas->Find("dole_win"));
    EXPECT_TRUE(HandlerPlayerProperty::Inst().IsSyncUserInfo);
    EXPECT_TRUE(HandlerPlayerProperty::Inst().evtLists.empty());
}

}  // namespace
}  // namespace reef
