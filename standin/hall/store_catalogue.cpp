// What the stand-in's store sells. The client shows these prices as they are sent, so its shelves always agree.

#include "standin/hall/store_catalogue.h"

#include <algorithm>

namespace reef::standin {
namespace {

using Pay = Product::Pay;

// The client's product types.
enum : int {
    // The numbers follow from position, starting at 0, and are sent to the client as a product's
    // type. A new type inserted in the middle would renumber all after it, including the member
    // card's 3 and the first charge's 4, which the store repeats as constants.
    kGoldPack,
    kDiamondPack,
    kConchPack,
    kMemberCard,
    kFirstCharge,
    kGrowthFund,
    kShopGift,
    kBankruptGift,
    kCannonGift,
    kPearlGift,
    kFortune,
    kMedalShop,
    kPinballBalls,
    kFortuneGod,
    kDailyGift,
    kWeeklyGift,
    kMonthlyGift,
    kOther
};

constexpr int kLock = 3101, kFreeze = 3102, kSummon = 3103, kFury = 3104, kLaser = 3106;
constexpr int kCrystalPurple = 3111, kCrystalBlue = 3112, kCrystalYellow = 3113, kCrystalRed = 3114;
constexpr int kMonthCardItem = 3088, kPinballBall = 3588, kFirstChargeCannon = 3550;
constexpr int kWingLong = 3901, kWingFreeze = 3902, kWingGold = 3903;
/// A wing is counted in hours, as long as it is worn: a year.
constexpr int64_t kWingHours = 365 * 24;

// The one pack here that turns money into the store's currency: its price is in yuan while its
// amount and goods are in conches.
Product ConchPack(std::string id, int yuan, std::string icon) {
    // 6 yuan make 60 conches and 648 make 6480. The name, the headline amount and the goods all
    // come from this one figure, so they cannot disagree.
    const int conches = yuan * kConchesPerYuan;
    return {.id = std::move(id),
            .name = fmt::format("{}点券", conches),
            .description = fmt::format("{}点券", conches),
            .icon = std::move(icon),
            .type = kConchPack,
            .pay = Pay::Money,
            .price = yuan,
            .number = conches,
            .goods = {{kConches, conches}}};
}

// The headline amount leaves the bonus out, while the goods include it: 300,000 with a bonus of
// 0.05 is shown as 300,000 and grants 315,000. The name counts in units of 10,000, so an amount
// that is no multiple of that would lose its remainder there. With no pay given, the price is in
// conches.
Product GoldPack(std::string id, int conches, int64_t gold, std::string icon, float bonus) {
    return {.id = std::move(id),
            .name = fmt::format("{}万金币", gold / 10000),
            .description = "金币",
            .icon = std::move(icon),
            .type = kGoldPack,
            .price = conches,
            .number = gold,
            .goods = {{kGold, gold + static_cast<int64_t>(gold * bonus)}},
            .goldBonus = bonus};
}

// Here the shown amount and the granted amount are the same, as there is no bonus.
Product DiamondPack(std::string id, int conches, int64_t diamonds, std::string icon) {
    return {.id = std::move(id),
            .name = fmt::format("{}钻石", diamonds),
            .description = "钻石",
            .icon = std::move(icon),
            .type = kDiamondPack,
            .price = conches,
            .number = diamonds,
            .goods = {{kDiamonds, diamonds}}};
}

/// An offer of a later window: its contents are granted, whatever shows them.
Product Offer(std::string id, std::string name, int type, Pay pay, int price, Goods goods, std::string icon = "") {
    // The name serves as the description too, and the headline amount stays 0 unless the caller
    // sets it afterwards, as FirstCharge and the week card do.
    return {.id = std::move(id),
            .name = name,
            .description = name,
            .icon = std::move(icon),
            .type = type,
            .pay = pay,
            .price = price,
            .goods = std::move(goods)};
}

/// A first charge: its shelf shows the gold as its amount and lists the whole pack in its description.
Product FirstCharge(std::string id, Pay pay, int price, Goods goods, std::string contents) {
    Product product = Offer(std::move(id), "首充礼包", kFirstCharge, pay, price, std::move(goods));
    for (const auto& [item, count] : product.goods) {
        // Without gold in the pack the headline amount would stay 0.
        if (item == kGold) product.number = count;
    }
    // Written by hand and not derived from the goods, so a change to a pack's goods needs the same
    // change in this text.
    product.description = std::move(contents);
    return product;
}

// Marks a product so that SoldOut looks it up in the player's "once" list. The growth fund uses
// it, and its goods are empty: Fulfil grants no items for it and records the purchase.
Product SoldOnce(Product product) {
    product.once = true;
    return product;
}
std::vector<Product> MakeProducts() {
    // The position in this list decides a product's inner id, so a new product belongs at the very
    // end, behind those added below. One put in the middle would renumber everything after it. The
    // gift packages' products must be here under the same ids, because DescribeGiftPackage relies
    // on finding them.
    std::vector<Product> products{
        GoldPack("QV28G000601", 60, 60'000, "icon_gold2", 0),
        GoldPack("QV28G003002", 300, 300'000, "icon_gold3", 0.05f),
        GoldPack("QV28G009803", 980, 980'000, "icon_gold4", 0.1f),
        GoldPack("QV28G019804", 1980, 1'980'000, "icon_gold5", 0.125f),
        GoldPack("QV28G064805", 6480, 6'480'000, "icon_gold6", 0.25f),
        DiamondPack("QV28D000601", 60, 60, "icon_diamond"),
        DiamondPack("QV28D003002", 300, 300, "icon_diamond2"),
        DiamondPack("QV28D009803", 980, 980, "icon_diamond3"),
        DiamondPack("QV28D019804", 1980, 1980, "icon_diamond4"),
        DiamondPack("QV28D064805", 6480, 6480, "icon_diamond6"),
        // The platform charges these itself, from a sheet of its own.
        ConchPack("QV28C000611101", 6, "icon_conch1"),
        ConchPack("QV28C001211102", 12, "icon_conch2"),
        ConchPack("QV28C003011103", 30, "icon_conch3"),
        ConchPack("QV28C009811104", 98, "icon_conch4"),
        ConchPack("QV28C019811105", 198, "icon_conch5"),
        ConchPack("QV28C032811106", 328, "icon_conch6"),
        ConchPack("QV28C064811107", 648, "icon_conch7"),
        Offer(kMonthCardId, "月卡", kMemberCard, Pay::Conches, 300, {{kGold, 300'000}, {kMonthCardItem, 1}},
              "icon_month_card"),
        FirstCharge("QV28T000101", Pay::Money, 6, {{kGold, 200'000}, {kLock, 10}, {kFury, 5}, {kFirstChargeCannon, 1}},
                    "20万金币、锁定×10、狂暴×5、永久财神炮"),
        FirstCharge("QV28P000110102", Pay::Conches, 10, {{kGold, 100'000}, {kFreeze, 5}, {kFirstChargeCannon, 1}},
                    "10万金币、冰冻×5、永久财神炮"),
        SoldOnce(Offer("QV28TEXGUF0198001", "成长基金", kGrowthFund, Pay::Conches, 1980, {})),
        Offer("QV28TEXBRUPT0601", "救济礼包", kBankruptGift, Pay::Conches, 60, {{kGold, 100'000}}),
        Offer("QV28TEXBRUPT1201", "超值礼包", kBankruptGift, Pay::Conches, 120, {{kGold, 200'000}}),
        Offer("QV28TEXGUNGIFT01", "炮台礼包", kCannonGift, Pay::Conches, 128, {{kGold, 100'000}, {kLaser, 1}}),
        Offer("QV28TEXPEARL01", "珍珠礼包", kPearlGift, Pay::Conches, 60, {{kGold, 70'000}}),
        Offer("QV28TEXAMASS01", "招财进宝", kFortune, Pay::Conches, 300, {{kGold, 360'000}}),
        Offer("QV28HQ000101", "锁定 x3", kMedalShop, Pay::Medals, 30, {{kLock, 3}}, "icon_lock"),
        Offer("QV28HQ000102", "冰冻 x3", kMedalShop, Pay::Medals, 30, {{kFreeze, 3}}, "icon_frozen"),
        Offer("QV28HQ000103", "召唤 x2", kMedalShop, Pay::Medals, 40, {{kSummon, 2}}, "icon_summon"),
        Offer("QV28HQ000104", "狂暴 x3", kMedalShop, Pay::Medals, 50, {{kFury, 3}}, "icon_fury1"),
        Offer("QV28BALL000101", "幸运弹球 x5", kPinballBalls, Pay::Conches, 50, {{kPinballBall, 5}}, "icon_ballinko"),
        Offer("QV28CAISHEN01", "财神礼包", kFortuneGod, Pay::Conches, 980, {{kGold, 1'100'000}}),
        Offer("QV28DAYGIFT01", "每日礼包", kDailyGift, Pay::Conches, 60, {{kGold, 70'000}, {kSummon, 2}}),
        Offer("QV28WEEKGIFT01", "每周礼包", kWeeklyGift, Pay::Conches, 300, {{kGold, 360'000}, {kSummon, 5}}),
        Offer("QV28MONTHGIFT01", "每月礼包", kMonthlyGift, Pay::Conches, 980, {{kGold, 1'200'000}, {kLaser, 2}}),
        // The new shop's own packages, beside those that it shares with the gift shelf.
        Offer("QV28DAYGIFT02", "每日特惠", kDailyGift, Pay::Conches, 180, {{kGold, 220'000}, {kFreeze, 5}, {kLock, 5}}),
        Offer("QV28WEEKFREE01", "每周免费", kWeeklyGift, Pay::Conches, 0, {{kGold, 20'000}, {kFreeze, 3}}),
        Offer("QV28WEEKGIFT02", "每周超值", kWeeklyGift, Pay::Conches, 980,
              {{kGold, 1'150'000}, {kFury, 5}, {kLaser, 1}}),
        Offer("QV28MONTHFREE01", "每月免费", kMonthlyGift, Pay::Conches, 0, {{kGold, 50'000}, {kSummon, 2}}),
        Offer("QV28MONTHGIFT02", "每月豪华", kMonthlyGift, Pay::Conches, 1980,
              {{kGold, 2'400'000}, {kLaser, 3}, {kCrystalPurple, 10}}),
        // A newcomer's three tiers after the first charge, each with its wing.
        Offer("QV28P000210201", "新手礼包", kFirstCharge, Pay::Conches, 60, {{kGold, 80'000}, {kWingLong, kWingHours}}),
        Offer("QV28P000310202", "新手礼包", kFirstCharge, Pay::Conches, 180,
              {{kGold, 200'000}, {kDiamonds, 100}, {kWingFreeze, kWingHours}}),
        Offer("QV28P000410203", "新手礼包", kFirstCharge, Pay::Conches, 300,
              {{kGold, 350'000}, {kDiamonds, 200}, {kWingGold, kWingHours}}),
        // The gift shelf's packages; the first is free, once a day.
        Offer("QV28GIFTSTORE12001", "每日免费", kShopGift, Pay::Conches, 0, {{kGold, 5'000}, {kLock, 2}}),
        Offer("QV28T000102", "一元礼包", kShopGift, Pay::Conches, 10, {{kGold, 20'000}, {kFury, 2}}),
        Offer("QV28TEXGIFTSTORE12209", "特惠礼包", kShopGift, Pay::Conches, 60, {{kGold, 90'000}, {kLock, 5}}),
        Offer("QV28GIFTSTORE12209", "超值礼包", kShopGift, Pay::Conches, 300,
              {{kGold, 400'000}, {kLock, 10}, {kFreeze, 10}}),
        Offer("QV28GIFTSTORE12210", "锻造水晶", kShopGift, Pay::Conches, 680,
              {{kCrystalPurple, 20}, {kCrystalBlue, 20}, {kCrystalYellow, 20}, {kCrystalRed, 20}}),
    };
    // The older series of fixed packs: gold, straight for money.
    constexpr int kYuan[] = {6, 12, 30, 98, 198, 328, 648};
    // The serial at the end of the id runs along with the amount: 6 yuan gives "QV28C000610101"
    // and 648 gives "QV28C064810107". The conch packs have 11 where these have 10, which keeps the
    // two series apart at equal prices.
    for (int i = 0; i < static_cast<int>(std::size(kYuan)); ++i) {
        // Name and goods are reckoned separately from the yuan and must stay in step: 6 yuan is
        // named as 12 units of 10,000 and grants 6 * 20,000 = 120,000 gold.
        Product pack = Offer(fmt::format("QV28C{:04}10{}", kYuan[i], 101 + i), fmt::format("{}万金币", kYuan[i] * 2),
                             kOther, Pay::Money, kYuan[i], {{kGold, kYuan[i] * 20'000}}, "icon_gold3");
        products.push_back(std::move(pack));
    }
    // Later than the rest, so that their inner ids stay as they were.
    Product weekCard = Offer(kWeekCardId, "周卡", kMemberCard, Pay::Conches, 120, {{kGold, 120'000}});
    // Its window shows what the purchase brings at once.
    weekCard.number = 120'000;
    // The text names the same 120,000 gold as the goods and the headline amount, so the three
    // change together.
    weekCard.description = "购买立得12万金币";
    products.push_back(std::move(weekCard));
    // Runs once the list is complete, since a product added later would keep the inner id 0. The
    // first gets 10801, the month card in 18th place 10818, and the week card at the end 10856.
    for (int inner = 10801; Product & product : products) product.innerId = inner++;
    return products;
}

}  // namespace

// Gives one entry in the currency of the product: 30 medals for a lock pack, 120 conches for the
// week card. For money it is empty, which is no sign of a free product, so Exchange turns money
// products away before it asks for the price.
Goods Product::Price() const {
    if (pay == Pay::Money) return {};
    return {{pay == Pay::Medals ? kMedals : kConches, price}};
}

// Built at the first call and constant from then on. That is why Find can hand out pointers into
// the list that callers may hold for as long as the program runs.
const std::vector<Product>& StoreCatalogue::Products() {
    static const std::vector<Product> products = MakeProducts();
    return products;
}

// Looks through the list in order and gives the first match, so of two products with one id the
// later could never be bought.
const Product* StoreCatalogue::Find(std::string_view id) {
    const auto& products = Products();
    const auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

// The last three values are the limit, the price in yuan and the number allowed in each period.
// The limit must be spelt exactly as GiftPeriod and GiftsBought compare it, because a misspelt one
// is counted by the day.
const std::vector<GiftPackage>& StoreCatalogue::GiftShelf() {
    static const std::vector<GiftPackage> shelf{
        {"QV28GIFTSTORE12001", "每日免费", "gift_box_blue", "", "perDay", 0, 1},
        {"QV28T000102", "一元礼包", "gift_box_red", "gift_worth_6", "life", 1, 1},
        {"QV28TEXGIFTSTORE12209", "特惠礼包", "gift_box_red", "gift_worth_18", "perDay", 6, 2},
        {"QV28GIFTSTORE12209", "超值礼包", "gift_box_gold", "gift_worth_98", "perDay", 30, 3},
        {"QV28GIFTSTORE12210", "锻造水晶", "gift_box_crystal", "gift_worth_198", "perDay", 68, 5},
    };
    return shelf;
}

// Three packages also stand on the older shelf: the daily free one, the 30-yuan one and the
// one-yuan one. Purchases are counted by id, so both shops draw on one allowance. FindGift returns
// the older shelf's entry, so limits and allowances must be equal in both lists.
const std::vector<GiftPackage>& StoreCatalogue::NewGiftShelf() {
    static const std::vector<GiftPackage> shelf{
        {"QV28GIFTSTORE12001", "每日免费", "gift_box_blue", "", "perDay", 0, 1},
        {"QV28DAYGIFT01", "每日礼包", "gift_box_red", "gift_worth_18", "perDay", 6, 2},
        {"QV28DAYGIFT02", "每日特惠", "gift_box_gold", "gift_worth_68", "perDay", 18, 1},
        {"QV28GIFTSTORE12209", "超值礼包", "gift_box_gold", "gift_worth_98", "perDay", 30, 3},
        {"QV28WEEKFREE01", "每周免费", "gift_box_blue", "", "perWeek", 0, 1},
        {"QV28WEEKGIFT01", "每周礼包", "gift_box_red", "gift_worth_98", "perWeek", 30, 2},
        {"QV28WEEKGIFT02", "每周超值", "gift_box_gold", "gift_worth_328", "perWeek", 98, 1},
        {"QV28MONTHFREE01", "每月免费", "gift_box_blue", "", "perMonth", 0, 1},
        {"QV28MONTHGIFT01", "每月礼包", "gift_box_gold", "gift_worth_328", "perMonth", 98, 2},
        {"QV28MONTHGIFT02", "每月豪华", "gift_box_crystal", "gift_worth_648", "perMonth", 198, 1},
        // Sold once in a lifetime, among the month's packages.
        {"QV28T000102", "一元礼包", "gift_box_red", "gift_worth_6", "life", 1, 1},
    };
    return shelf;
}

// The products carry the first charge's type, and being listed here is what gives each tier a
// count of its own. Taken off this list, a tier would fall under the shared "penny" flag and be
// sold out for whoever had made a first charge.
const std::vector<GiftPackage>& StoreCatalogue::NewcomerTiers() {
    static const std::vector<GiftPackage> tiers{
        {"QV28P000210201", "新手礼包", "", "", "life", 6, 1},
        {"QV28P000310202", "新手礼包", "", "", "life", 18, 1},
        {"QV28P000410203", "新手礼包", "", "", "life", 30, 1},
    };
    return tiers;
}

// Stands on no shelf, so neither gift list shows it. FindGift still knows it, which is how its
// daily limit reaches SoldOut.
const GiftPackage& StoreCatalogue::CannonPrivilegeGift() {
    static const GiftPackage gift{"QV28TEXGUNGIFT01", "炮台礼包", "", "", "perDay", 12, 1};
    return gift;
}

// Null is an ordinary answer: it tells the store that no package limits this product and, for one
// of the first-charge type, that it is the first charge itself.
const GiftPackage* StoreCatalogue::FindGift(std::string_view id) {
    if (id == CannonPrivilegeGift().id) return &CannonPrivilegeGift();
    // The order matters only for an id that is on two shelves, where the older shelf's entry wins.
    // The lists are static, so the pointer returned stays valid.
    for (const auto* shelf : {&GiftShelf(), &NewGiftShelf(), &NewcomerTiers()}) {
        const auto found = std::ranges::find(*shelf, id, &GiftPackage::id);
        if (found != shelf->end()) return &*found;
    }
    return nullptr;
}

}  // namespace reef::standin
