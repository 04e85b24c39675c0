/*
 * Ties the rows of four shop and recharge tables to records and looks those records up in the
 * global store `inst`. Each Describe pairs column names with members, and the loader builds
 * records from these pairs. Lookups therefore find nothing until Store::Load has filled the maps.
 * Most of them go straight to one map by key, while GetInnerId searches the shop goods by value.
 */
#include "config/shop.h"

#include "config/store.h"
#include "engine/base/members.h"

namespace reef::Config {

void ConfigShop::Describe(Columns<ConfigShop>& c) {
    c.Key("goods_id", &ConfigShop::goods_id);
    c.Column("shop_type", &ConfigShop::shop_type);
    c.Column("goods_icon", &ConfigShop::goods_icon);
    c.Column("price", &ConfigShop::price);
    c.Column("goods_type", &ConfigShop::goods_type);
    c.Column("number", &ConfigShop::number);
}

void ProductConf::Describe(Columns<ProductConf>& c) {
    c.Key("id", &ProductConf::id);
    c.Column("displayName", &ProductConf::displayName);
    c.Column("price", &ProductConf::price);
    c.Column("prodType", &ProductConf::prodType);
}

void MoneyTree::Describe(Columns<MoneyTree>& c) {
    c.Key("position_id", &MoneyTree::position_id);
    c.Column("item_id", &MoneyTree::item_id);
    c.Column("number", &MoneyTree::number);
    c.Column("work_integral", &MoneyTree::work_integral);
}

void RebateTask::Describe(Columns<RebateTask>& c) {
    c.Key("id", &RebateTask::id);
    c.Column("accumulative_amount", &RebateTask::accumulative_amount);
    c.Column("reward1_type", &RebateTask::reward1_type);
    c.Column("reward2_type", &RebateTask::reward2_type);
    c.Column("reward3_type", &RebateTask::reward3_type);
    c.Column("reward1_number", &RebateTask::reward1_number);
    c.Column("reward2_number", &RebateTask::reward2_number);
    c.Column("reward3_number", &RebateTask::reward3_number);
    c.Column("reward1_icon", &RebateTask::reward1_icon);
    c.Column("reward2_icon", &RebateTask::reward2_icon);
    c.Column("reward3_icon", &RebateTask::reward3_icon);
    c.Column("tips1", &RebateTask::tips1);
    c.Column("tips2", &RebateTask::tips2);
    c.Column("tips3", &RebateTask::tips3);
}

Row<ConfigShop> GetStoreConfig(int goodsId) { return inst.storeConfigs.Find(goodsId); }

// The first match wins, in the order in which First visits the records, and not the closest one.
// If it visits coupon goods giving 10, 50 and 100 in that order, a count of 30 gives the id of the
// 50 goods and a count of 200 gives 0.
int GetInnerId(int64_t couponCount) {
    constexpr int kCouponShop = 4;
    const auto goods = inst.storeConfigs.First(
        [&](const ConfigShop& each) { return each.shop_type == kCouponShop && each.number >= couponCount; });
    return goods ? goods->goods_id : 0;
}

// Products are keyed by text, unlike the other tables here, so "7" and "07" are two different
// products.
Row<ProductConf> GetProduct(const std::string& productId) { return inst.products.Find(productId); }

Row<MoneyTree> GetMoneyTree(int id) { return inst.moneyTree.Find(id); }

Row<RebateTask> GetRebateTask(int taskId) { return inst.rebateTasks.Find(taskId); }

// Giving text lets a caller tell an unknown task, which is empty, from a task whose amount is 0,
// which is "0".
std::string GetAccumulativeAmount(int taskId) {
    const auto task = GetRebateTask(taskId);
    return task ? std::to_string(task->accumulative_amount) : "";
}

// A task whose tip is blank in the table gives the same result as an unknown task; use
// GetRebateTask to tell them apart.
std::string GetRebateTaskTips1(int taskId) { return inst.rebateTasks.Field(taskId, &RebateTask::tips1); }

std::string GetRebateTaskTips2(int taskId) { return inst.rebateTasks.Field(taskId, &RebateTask::tips2); }

std::string GetRebateTaskTips3(int taskId) { return inst.rebateTasks.Field(taskId, &RebateTask::tips3); }

REEF_EXPOSE(Config, s) {
    s.Function("GetStoreConfig", &GetStoreConfig);
    s.Function("GetInnerId", &GetInnerId);
    s.Function("GetProduct", &GetProduct);
    s.Function("GetMoneyTree", &GetMoneyTree);
    s.Function("GetRebateTask", &GetRebateTask);
    s.Function("GetAccumulativeAmount", &GetAccumulativeAmount);
    s.Function("GetRebateTaskTips1", &GetRebateTaskTips1);
    s.Function("GetRebateTaskTips2", &GetRebateTaskTips2);
    s.Function("GetRebateTaskTips3", &GetRebateTaskTips3);
}

}  // namespace reef::Config
