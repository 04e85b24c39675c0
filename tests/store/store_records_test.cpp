/*
 * Feeds server messages to the client's records and checks what is kept, credited or dressed for
 * display. Some messages arrive through the network fixture; others are parsed directly with Read.
 * Credits counts the reward lists handed to the wallet, which tells a real gain from a mere
 * listing or a refusal.
 */
#include <gmock/gmock.h>

#include "config/texts.h"
#include "net/requests/store.h"
#include "player/records/growth.h"
#include "player/records/orders.h"
#include "player/wallet.h"
#include "store/catalogue/shop_data.h"
#include "store/catalogue/store.h"
#include "store/purchase/reward_refunded_data.h"
#include "store/purchase/store_ex.h"
#include "tests/support/client_fixture.h"
#include "ui/notices/message_box.h"

namespace reef {
namespace {

using testing::IsEmpty;
using Type = ShopData::ProductType;

// Wraps the text in "result", where a successful answer carries its body.
template <class T>
T Read(std::string_view result) {
    return ReadMessage<T>(Json::Object({{"result", Json::Parse(result)}}));
}

class StoreRecords : public ClientFixture {
protected:
    void File(const char* id, Type type, int price) {
        const Json product = Json::Array({"name", "des", "icon", 1, "", "", "", 0.5, id, type, "exchange", price, 100});
        net.Reply("game_vx3_prod_list", R"({"tabs": [{"items": [)" + product.Dump() + "]}]}");
    }

    // Counts entries, not amounts: a gain of three billion chips is still one credit.
    static size_t Credits() { return HandlerPlayerProperty::Inst().evtLists.size(); }
};

TEST_F(StoreRecords, ProductsAreReplacedInPlaceUntilTheNextLogin) {
    File("a", Type::Chip, 6);
    File("b", Type::Chip, 12);
    // The second "a" takes the place of the first, so the list still starts with it, now at price
    // 8.
    File("a", Type::Chip, 8);
    // A changed type does not move the product: "b" stays in the chip list and the diamond list
    // stays empty, though its price becomes 30.
    File("b", Type::Diamond, 30);
    // A product with an empty id is left out, while one of type -1 can still be found by its id.
    File("", Type::Chip, 1);
    File("c", static_cast<Type>(-1), 1);

    ASSERT_EQ(ShopData::chipList.size(), 2u);
    EXPECT_EQ(ShopData::chipList[0]->price, 8);
    EXPECT_THAT(ShopData::diamondList, IsEmpty());
    EXPECT_EQ(ShopData::GetProduct("b")->price, 30);
    EXPECT_EQ(ShopData::GetProduct("c")->buyType, ShopData::BuyType::ConchExChange);

    Model::Clear();
    EXPECT_FALSE(ShopData::GetProduct("a"));
    EXPECT_THAT(ShopData::chipList, IsEmpty());
}

TEST_F(StoreRecords, AConchPackLeadsToTheWantedProductUnlessAnotherOrderComesBetween) {
    File("six", Type::Conch, 6);
    File("thirty", Type::Conch, 30);
    File("ninety-eight", Type::Conch, 98);
    const auto buyPack = [&] {
        StoreEx::Buy("wanted", "name", 305);
        MessageBox::_messageBox->OnbtnOk();
        EXPECT_EQ(net.SentParams().String("prodId"), "ninety-eight") << "30 yuan buy only 300 of the 305 conches";
        // Ends the wait for this order; otherwise the second round could not order the same pack
        // again.
        NetSender::OrderAnswered("ninety-eight");
    };

    buyPack();
    // Another pack's delivery must not use up the chain: only the ordered pack leads on to
    // "wanted".
    StoreEx::OnDelivery("six");
    StoreEx::OnDelivery("ninety-eight");
    StoreEx::OnDelivery("ninety-eight");
    EXPECT_EQ(net.SentParams().String("prodId"), "wanted");
    NetSender::OrderAnswered("wanted");

    buyPack();
    // An order made in between breaks the chain, so the pack's delivery sends nothing and "other"
    // remains the last request.
    NetSender::OrderTransaction("other");
    StoreEx::OnDelivery("ninety-eight");
    EXPECT_EQ(net.SentParams().String("prodId"), "other");
    // 300 conches are met exactly by the 30 yuan pack. 981 is one more than the largest pack's
    // 980, so no pack is offered.
    EXPECT_EQ(ShopData::GetConponId(300), "thirty");
    EXPECT_FALSE(ShopData::GetConponId(981));
}

TEST_F(StoreRecords, ADeliveryMayExceed32Bits) {
    // 3,000,000,000 is above 2,147,483,647, the largest signed 32-bit value.
    const auto delivery = Read<MsgProductDelivery>(
        R"({"content2": {"chip": 3000000000}, "content3": [{"name": "user:chip", "count": 3000000000}]})");
    EXPECT_EQ(delivery.chip, 3'000'000'000);
    EXPECT_EQ(Credits(), 1u);
    // The error stands beside "result" and not inside it, so this message bypasses Read.
    EXPECT_TRUE(ReadMessage<MsgProductDelivery>(Json::Parse(R"({"error": {}})")).isError);
}

TEST_F(StoreRecords, ListingsAndRefusalsCreditNothing) {
    const auto info = Read<MsgGrowthGiftInfo>(
        R"({"packages": {"1": {"bought": true, "levels": [{"stat": 1, "items": [{"itemId": 13111, "count": 5}]}]}}})");
    EXPECT_FALSE(info.finished);
    // Item 13111 is kept as 3111, that is, less 10,000.
    EXPECT_EQ(info.packages.at(0).levels.at(0).items.at(0)._id, 3111);
    Read<MsgGrowthGiftInfoGet>(R"({"code": 1, "rwd": [{"itemId": 101, "count": 5}]})");
    Read<MsgGiftStoreReward>(R"({"code": 1, "rwd": [{"name": "user:chip", "count": 5}]})");
    Read<MsgStoreFishBuy>(R"({"code": 3, "content3": [{"name": "user:chip", "count": 5}]})");
    EXPECT_EQ(Credits(), 0u);

    // The same reward without a code counts as granted.
    Read<MsgGrowthGiftInfoGet>(R"({"rwd": [{"itemId": 101, "count": 5}]})");
    EXPECT_EQ(Credits(), 1u);
}

TEST_F(StoreRecords, TheTwoGiftStoresDressAPackageDifferently) {
    // One lifelong gift, bought once out of three, so two remain. Its third item has no count and
    // appears in neither store. The older store also leaves out the gold and writes 5,000 with a
    // comma; the newer one keeps the gold, writes 5000 and files the gift in its month list.
    const char* shelves =
        R"({"gift_list": [{"price": 6, "all_count": 3, "bought_count": 1, "limit_type": "life", "items": [
        {"itemId": "user:chip", "count": 1}, {"itemId": "item:13112", "count": 5000}, {"itemId": "item:13114"}]}]})";
    const auto older = Read<MsgGiftStore>(shelves).packages.at(0);
    EXPECT_EQ(older.title, 2);
    ASSERT_EQ(older.items.size(), 1u);
    EXPECT_EQ(older.items[0].count, "5,000");

    const auto newer = Read<MsgNewGiftStore>(shelves).monthLists.at(0);
    ASSERT_EQ(newer.items.size(), 2u);
    EXPECT_EQ(newer.items[0].icon, "gift_icon_gold");
    EXPECT_EQ(newer.items[1].count, "5000");
}

TEST_F(StoreRecords, FundCellsAreDressedByTheirItem) {
    // The counts sit on the edges where the icon changes: 49 and 50, 70 and 71. 60 has an icon of
    // its own.
    const std::pair<int, const char*> diamonds[] = {{49, "icon_diamond2"},
                                                    {50, "icon_diamond3"},
                                                    {60, "icon_diamond"},
                                                    {70, "icon_diamond4"},
                                                    {71, "icon_diamond6"}};
    for (const auto& [count, icon] : diamonds)
        EXPECT_EQ(MsgGrowUpItemData("2101", "user:diamond", count, 1).itemIcon, icon);
    // 72 is shown as 3, since 72 / 24 = 3, while an ordinary item shows its plain count.
    EXPECT_EQ(MsgGrowUpItemData("2101", "13905", 72, 1).itemCount, Config::StrFormat("string_Xtian2", 3));
    EXPECT_EQ(MsgGrowUpItemData("2101", "13104", 2, 1).itemCount, "x2");
    EXPECT_FALSE(MsgGrowUpItemData("2101", "", 2, 1).valid);
    EXPECT_EQ(MsgGrowUpItemData("9", "13104", 2, 1).state, 0) << "an unknown weapon";
}

TEST_F(StoreRecords, ReturnedConchesAreShownBeforeReturnedItems) {
    // The items arrive before the conches, so showing the conches first cannot follow from
    // arrival. Both are credited at once, before either is shown.
    net.Reply("artifact", R"({"action": "lottery_return", "res": {"rewards": [{"name": "item:13101", "count": 1}]}})");
    net.Reply("artifact", R"({"action": "conch_return", "res": {"rewards": [{"name": "user:conch", "count": 9}]}})");
    EXPECT_EQ(Credits(), 2u);

    // Each call shows one kind of return and reports whether there was one: conches, then items,
    // then nothing.
    EXPECT_TRUE(RewardRefundedData::CheckRefunded());
    EXPECT_THAT(RewardRefundedData::refundedConch, IsEmpty());
    EXPECT_TRUE(RewardRefundedData::CheckRefunded());
    EXPECT_FALSE(RewardRefundedData::CheckRefunded());
}

}  // namespace
}  // namespace reef
