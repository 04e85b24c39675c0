#pragma once

#include <cstdint>
#include <string>

#include "config/row.h"

namespace reef::Config {

/// Goods of the in-game shop (ct_shop).
struct ConfigShop {
    int goods_id = 0;
    int shop_type = 0;
    std::string goods_icon;
    int price = 0;
    int goods_type = 0;
    int64_t number = 0;  ///< the amount that the goods give

    static void Describe(Columns<ConfigShop>& c);
};

/// A product of the store (ct_store).
struct ProductConf {
    std::string id;
    std::string displayName;
    int price = 0;
    int prodType = 1;

    static void Describe(Columns<ProductConf>& c);
};

/// A position of the pocket shop (ct_pocket_shop).
struct MoneyTree {
    int position_id = 0;
    int item_id = 0;
    int number = 0;
    int work_integral = 0;  ///< points that it costs

    static void Describe(Columns<MoneyTree>& c);
};

/// A reward for accumulated recharge (ct_rebate_task).
struct RebateTask {
    int id = 0;
    int accumulative_amount = 0;
    std::string reward1_type;
    std::string reward2_type;
    std::string reward3_type;
    int reward1_number = 0;
    int reward2_number = 0;
    int reward3_number = 0;
    std::string reward1_icon;
    std::string reward2_icon;
    std::string reward3_icon;
    std::string tips1;
    std::string tips2;
    std::string tips3;

    static void Describe(Columns<RebateTask>& c);
};

Row<ConfigShop> GetStoreConfig(int goodsId);
/// The first coupon goods that give at least that many; 0 when none do.
int GetInnerId(int64_t couponCount);
Row<ProductConf> GetProduct(const std::string& productId);
Row<MoneyTree> GetMoneyTree(int id);

Row<RebateTask> GetRebateTask(int taskId);
// These give the empty text for an unknown task.
std::string GetAccumulativeAmount(int taskId);
std::string GetRebateTaskTips1(int taskId);
std::string GetRebateTaskTips2(int taskId);
std::string GetRebateTaskTips3(int taskId);

}  // namespace reef::Config
