#include "net/requests/store.h"

#include <map>

#include "engine/base/clock.h"
#include "net/net_center.h"
#include "net/net_sender.h"
#include "net/requests/sources.h"

namespace reef::NetSender {
namespace {

constexpr int kDrawOne = 1;
constexpr int kDrawAll = 2;
/// An order whose outcome has not come by then is taken as lost.
constexpr int64_t kOrderPatienceSeconds = 15;

/// The products whose orders wait for their outcome, with the time when they were ordered. A second tap on a product
/// while its order waits would otherwise open a second payment for it.
std::map<std::string, int64_t, std::less<>> awaited;

bool IsAwaited(std::string_view productId) {
    const auto found = awaited.find(productId);
    return found != awaited.end() && Clock::NowSeconds() - found->second < kOrderPatienceSeconds;
}

}  // namespace

void RequestStoreConfig() {
    SendHallMsg("game", "prod_list", {{"is_new", 1}});
    SendFishMsg("game", "get_gift_store_shelves");
}

void RequestNewGiftStoreConfig() { SendFishMsg("game", "get_new_gift_store_shelves"); }

void SendNewShopData() { SendFishMsg("game", "vx3_prod_list"); }

void OrderTransaction(std::string_view productId) { OrderTransactionNormal(productId); }

void OrderTransactionNormal(std::string_view productId) {
    if (productId.empty() || IsAwaited(productId)) return;
    Sources::ResetCouponChain();
    // An order dropped for want of a link waits for nothing: the next tap orders again.
    const Json order =
        WrapHallMsg("store_fish", "order_transaction").SetParam({{"count", 1}, {"prodId", productId}}).ToJson();
    if (NetCenter::Send(order)) awaited.insert_or_assign(std::string(productId), Clock::NowSeconds());
}

void RequestStoreTransaction(std::string_view productId) {
    SendHallMsg("store_fish", "order_transaction", {{"prodId", productId}, {"count", 1}});
}

void RequestStoreTransactionAutoExchange(std::string_view productId, std::string_view exchangeProductId) {
    SendHallMsg("store_fish", "order_transaction_auto_exchange",
                {{"prodId", productId}, {"exProdId", exchangeProductId}, {"count", 1}});
}

void StoreFishBuy(std::string_view productId, std::string_view orderId) {
    SendHallMsg("store_fish", "buy", {{"count", 1}, {"prodId", productId}, {"orderId", orderId}});
}

void OrderAnswered(std::string_view productId) {
    if (const auto found = awaited.find(productId); found != awaited.end()) awaited.erase(found);
}

void ForgetAwaitedOrders() { awaited.clear(); }

void GetMemberReward() { SendFishMsg("game", "member_daily_reward"); }

void GrowthGiftGet(int packageId, int levelId) {
    SendFishMsg("growth_gift", "get", {{"packageId", packageId}, {"levelId", levelId}});
}

void GrowthBigGiftGet(int weaponId, int rewardType) {
    SendSeatedMsg("grow_up_fund_get_reward",
                  {{"drawType", kDrawOne}, {"growRewardType", rewardType}, {"wpId", std::to_string(weaponId)}});
}

void GrowthBigGiftGetAll() { SendFishMsg("game", "grow_up_fund_get_reward", {{"drawType", kDrawAll}}); }

}  // namespace reef::NetSender
