/*
 * Reads reward lists and checks two results: the marks on repeated gold, and the credits queued in
 * the wallet, which pile up over the calls as nothing here empties the queue.
 */
#include "player/reward_lookups.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/io/json.h"
#include "player/wallet.h"
#include "ui/rewards/gift_item.h"

namespace reef {
namespace {

TEST(RewardList, MarksRepeatedGoldAndCreditsOnlyAWholeList) {
    const auto doubled = [](std::initializer_list<int> counts) {
        Json list = Json::Array();
        for (const int count : counts) list.Push(Json::Object({{"name", "user:chip"}, {"count", count}}));
        list.Push(Json::Object({{"name", "user:diamond"}, {"count", 100}}));
        std::string marks;
        for (const auto& entry : Utils::PraseGameReward(list)) marks += entry.isDouble ? 'D' : '-';
        return marks;
    };
    // The mark depends on order: 50 is marked after two entries of 100, not after one.
    EXPECT_EQ(doubled({100, 100, 50}), "-DD-");
    EXPECT_EQ(doubled({100, 50, 100}), "--D-");
    EXPECT_EQ(doubled({0, 50}), "-D-");

    const auto& credits = HandlerPlayerProperty::Inst().evtLists;
    // 4 + 4 + 3 entries, zero counts and diamonds included. The failing list adds none, though its
    // first entry is valid.
    EXPECT_EQ(credits.size(), 11u);
    EXPECT_THROW(Utils::PraseGameReward(Json::Parse(R"([{"name": "user:chip", "count": 1}, {"name": "user:chip"}])")),
                 Error);
    EXPECT_EQ(credits.size(), 11u);
}

}  // namespace
}  // namespace reef
