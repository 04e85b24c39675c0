/*
 * Checks the lobby requests that turn a player's goods into something else: gifts, piece crafting,
 * selling and renaming. A giver with known VIP level, diamonds and items sends them, and the tests
 * read both the reply's code and the stored player, since a refusal has to leave the goods alone.
 */
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

class StandInLobbyWindows : public StandInTest {
protected:
    // Three of item 3106 and 600 diamonds are the stock that the counts and prices below are
    // worked out from.
    StandInLobbyWindows() { Change(giver.userId, R"({"vip": 2, "diamonds": 600, "items": {"3106": 3, "3101": 5}})"); }

    int Give(const Json& params) {
        giver.Ask("game", "present", params);
        return giver.TakeOne("game_present").Int("reason");
    }

    TestClient& giver = Join();
    TestClient& taker = Join();
};

TEST_F(StandInLobbyWindows, AGiftMovesOnlyWhatIsHeldAndMayBeGiven) {
    // The order is the contract: the enumerators are compared with the reply's numeric reason, so
    // kGiven must stay 0 and kVipTooLow 5.
    enum { kGiven, kNoRecipient, kNotGiftable, kBadCount, kTooFew, kVipTooLow };
    const auto gift = [&](int item, int count, int itemCount, int64_t to) {
        return Json::Object(
            {{"itemId", item + kWireItemOffset}, {"count", count}, {"itemCount", itemCount}, {"toUserId", to}});
    };
    // The refusals run first and the one success last, so the case of four still meets the full
    // stock of three. A gift to oneself counts as having no recipient, just like an unknown user,
    // and count and itemCount have to agree.
    const struct {
        Json params;
        int reason;
    } kCases[] = {
        {gift(3106, 1, 1, giver.userId), kNoRecipient}, {gift(3106, 1, 1, 99999), kNoRecipient},
        {gift(3101, 1, 1, taker.userId), kNotGiftable}, {gift(3106, 0, 0, taker.userId), kBadCount},
        {gift(3106, 1, 2, taker.userId), kBadCount},    {gift(3106, 4, 4, taker.userId), kTooFew},
        {gift(3106, 2, 2, taker.userId), kGiven},
    };
    for (const auto& c : kCases) EXPECT_EQ(Give(c.params), c.reason) << c.params.Dump();
    EXPECT_EQ(PlayerOf(giver.userId).Count(3106), 1);
    EXPECT_EQ(PlayerOf(taker.userId).Count(3106), 2);

    // VIP 2 was enough above and VIP 1 is not. One 3106 is still held, so a lack of stock is not
    // the cause.
    Change(giver.userId, R"({"vip": 1})");
    EXPECT_EQ(Give(gift(3106, 1, 1, taker.userId)), kVipTooLow);
}

TEST_F(StandInLobbyWindows, TenPiecesMakeOneAndFewerMakeNothing) {
    Change(giver.userId, R"({"items": {"3110": 19, "3111": 10, "3591": 9}})");
    const auto code = [&](std::string_view cmd, std::string_view action, std::string_view key, std::string_view field,
                          int item) {
        giver.Ask(cmd, action, Json::Object({{"itemId", item + kWireItemOffset}}));
        const Json result = giver.TakeOne(key);
        // "ret.code" is a marker of this helper for a code nested inside "ret"; other fields are
        // read from the top of the reply.
        return field == "ret.code" ? result.At("ret").Int("code") : result.Int(std::string(field));
    };
    // The first call uses ten of the 19 pieces and the second finds nine, one too few.
    EXPECT_EQ(code("game", "synthetic_bomb", "user_synthetic_bomb", "code", 3110), 0);
    EXPECT_EQ(code("game", "synthetic_bomb", "user_synthetic_bomb", "code", 3110), 1);
    EXPECT_EQ(code("game", "crystalResolve", "crystalResolve", "reason", 3111), 0);
    EXPECT_EQ(code("game", "crystalResolve", "crystalResolve", "reason", 3101), 1);
    EXPECT_EQ(code("game", "artifact_piece_compose", "game_artifact_piece_compose", "ret.code", 3591), 1);

    const Player player = PlayerOf(giver.userId);
    // 19 - 10 = 9 pieces remain beside one 3126. Ten of 3111 became three of 3115, and the nine of
    // 3591 were left untouched.
    EXPECT_EQ(player.Count(3110), 9);
    EXPECT_EQ(player.Count(3126), 1);
    EXPECT_EQ(player.Count(3111), 0);
    EXPECT_EQ(player.Count(3115), 3);
    EXPECT_EQ(player.Count(3591), 9);
}

TEST_F(StandInLobbyWindows, ASellingPaysTheItemsWorthForWhatIsHeldOnly) {
    // Three are held, so selling four is refused, as is selling none. The last sale pays 32,000
    // for two, or 16,000 apiece. Item 13106 on the wire is the 3106 of the bag.
    for (const int count : {4, 0, 2})
        giver.Ask("item_fish", "recycle", Json::Object({{"itemId", 13106}, {"count", count}}));
    const auto results = giver.Take("item_fish_recycle");
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].Int("code"), 1);
    EXPECT_EQ(results[1].Int("code"), 1);
    EXPECT_EQ(results[2].At("gain").Long("chip"), 32000);
    EXPECT_EQ(PlayerOf(giver.userId).Count(3106), 1);
}

TEST_F(StandInLobbyWindows, TheFirstRenameIsFreeAndTheNextCostsDiamonds) {
    const auto rename = [&](std::string_view name) {
        giver.Ask("user", "setName", Json::Object({{"name", name}}));
        return giver.TakeOne("user_setName").Int("code");
    };
    EXPECT_EQ(rename(""), 1);
    // Markup is refused with the same code as a name that is too long: eight of these characters
    // fail and seven pass.
    EXPECT_EQ(rename("<b>船长</b>"), 2);
    EXPECT_EQ(rename("深海船长阿尔法贝"), 2);
    EXPECT_EQ(rename("深海船长阿尔法"), 0);
    // Repeating the current name has a code of its own and costs nothing.
    EXPECT_EQ(rename("深海船长阿尔法"), 4);
    EXPECT_EQ(rename("Nemo"), 0);
    // Nemo took 500 of the 600 diamonds, and the 100 left do not cover another rename.
    EXPECT_EQ(rename("Nautilus"), 3);
    const Player player = PlayerOf(giver.userId);
    EXPECT_EQ(player.name, "Nemo");
    EXPECT_EQ(player.Count(kDiamonds), 100);
}

}  // namespace
}  // namespace reef::standin
