/*
 * Plays server replies to the client and checks what they leave in the bag, the wallet and the
 * weapon models. An item list replaces the bag's content, a "chg" reply sets single counts, and
 * outcome replies may open a message box, queue credits or ask for the list again. Kinds arrive
 * 10000 higher than the client's ids, so 13101 is looked up as 3101.
 */
#include "player/bag.h"

#include <gmock/gmock.h>

#include "config/texts.h"
#include "player/me.h"
#include "player/wallet.h"
#include "player/weapon.h"
#include "tests/support/client_fixture.h"
#include "tests/support/tables.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BagReplies : public ClientFixture {
protected:
    /// A piece of each server kind, with the count 2 and ids from 1.
    void List(std::initializer_list<int> kinds) {
        // Size() is read before the push, so the ids follow the order of kinds: in the first test
        // the two 13101 entries, second and eighth, get the ids 2 and 8.
        Json items = Json::Array();
        for (const int kind : kinds)
            items.Push(Json::Object({{"id", items.Size() + 1}, {"kindId", kind}, {"count", 2}}));
        net.Reply("item_list", fmt::format(R"({{"tabs": [{{"items": {}}}]}})", items.Dump()));
    }

    /// Those behind the six fixed entries.
    static std::vector<int> OtherIds() {
        std::vector<int> ids;
        for (int i = 6; i < Bag::GetItemsLength(); ++i) ids.push_back(Bag::GetItemInfoByIndex(i)->itemId);
        return ids;
    }

    static void UseItemTable() {
        const auto row = [](std::string id) {
            return std::map<std::string, std::string>{{"key", id}, {"actions", "give,sell"}};
        };
        LoadTables({{"ct_item", TableWith("ct_item", {row("3088"), row("3101"), row("3107"), row("3111"), row("3451"),
                                                      row("3460"), row("3684"), row("3812"), row("5000")})}});
    }

    HandlerPlayerProperty& wallet = HandlerPlayerProperty::Inst();
};

TEST_F(BagReplies, TheListIsMergedFilteredAndOrdered) {
    UseItemTable();
    List({15000, 13101, 13812, 13690, 13451, 13088, 19999, 13101, 13460, 13684, 13111});
    // Eleven entries become six: 9999 has no row, both 3101 entries go to one of the fixed places,
    // 3088 is left out, and 3690 is counted under 3684, which makes 2 + 2 = 4.
    EXPECT_THAT(OtherIds(), ElementsAre(3460, 3451, 3812, 3111, 3684, 5000));
    EXPECT_EQ(Bag::GetItemCount(3684), 4);
    EXPECT_EQ(Bag::GetItemInfoById(3101)->id, 0);
    EXPECT_THAT(Bag::GetItemInfoById(3101)->idArray, ElementsAre(2, 8));
    EXPECT_EQ(wallet.ItemDict.at(3101), 4);

    // A reply without a tab leaves the 6 + 6 entries alone, while a tab with no items empties the
    // bag down to the fixed six.
    net.Reply("item_list", R"({"tabs": []})");
    EXPECT_EQ(Bag::GetItemsLength(), 12);
    List({});
    EXPECT_EQ(Bag::GetItemsLength(), 6);
}

TEST_F(BagReplies, GivingAndSellingFollowTheHallsRules) {
    UseItemTable();
    net.Reply("game_data", R"({"gameId": 9999, "gdata": {"tradeStatus": 1, "present_limit_items": [13111],
        "sell_items": {"5000": 0}}})");
    const auto actionsOf = [&](int itemId) {
        List({itemId + 10000});
        return Bag::GetItemInfoById(itemId)->actions;
    };
    // 3812 gains "give" once the VIP level is 2, 3111 loses it through present_limit_items, 5000
    // loses "sell" through its 0 in sell_items, and 3107 can be sold while laserSaleStatus is set.
    EXPECT_THAT(actionsOf(3812), ElementsAre("sell"));
    Me::vipLevel = 2;
    EXPECT_THAT(actionsOf(3812), ElementsAre("give", "sell"));
    EXPECT_THAT(actionsOf(3111), ElementsAre("sell"));
    EXPECT_THAT(actionsOf(5000), ElementsAre("give"));
    EXPECT_THAT(actionsOf(3107), ElementsAre("give"));
    Me::laserSaleStatus = true;
    EXPECT_THAT(actionsOf(3107), ElementsAre("give", "sell"));
}

TEST_F(BagReplies, AChangeSetsCountsAndKeepsTheSkillsAtZero) {
    List({13101, 13111, 13112});
    Hear({"bag_item_change"});
    // The numbers are new totals: 3112 goes from 2 to 7. At zero 3111 leaves the list, but 3101
    // stays as an entry with count 0. 3106 is added; 3088, 3950 and the key without "item:" do not
    // show up.
    net.Reply("chg", R"({"userId": 10001, "itm": {"item:13101": 0, "item:13111": 0, "item:13112": 7, "item:13106": 1,
        "item:13088": 1, "item:13950": 1, "other": 1}})");
    net.Reply("chg", R"({"userId": 10002, "itm": {"item:13113": 1}})");
    net.Reply("chg", R"({"userId": 10001})");
    EXPECT_THAT(OtherIds(), ElementsAre(3112, 3106));
    EXPECT_EQ(Bag::GetItemInfoById(3101)->count, 0);
    EXPECT_EQ(Bag::GetItemCount(3112), 7);
    EXPECT_THAT(net.SentKeys(), ElementsAre("game/update_wing_info"));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(BagReplies, OutcomesAreToldInABox) {
    const std::array<const char*, 3> cases[] = {
        {"crystalResolve", R"({"reason": 1})", "string_shuijingbuzu3"},
        {"item_fish_recycle", R"({"code": 3})", "string_feihuishoudaoju"},
        {"item_fish_recycle", R"({"code": 4})", "none"},
        {"user_synthetic_bomb", "{}", "string_hechengchenggong"},
        {"game_artifact_piece_compose", R"({"ret": {"code": 1}})", "none"},
        {"game_deal_new_battery_level_up", R"({"userId": 5, "rareGunId": 109})", "none"},
        {"game_deal_new_battery_level_up", R"({"userId": 10001, "rareGunId": 110})", "string_chenggongshengjiepaotai"},
        {"game_deal_new_battery_level_up", R"({"userId": 10001, "code": 1, "rareGunId": 109})",
         "string_xianjiesuoshouhuzhe"},
        {"game_use_wing_box", R"({"code": 2})", "string_yijiesuogaidaoju"},
    };
    for (const auto& [key, result, text] : cases) {
        net.Reply(key, result);
        EXPECT_EQ(TakeBoxText(), Config::Str(text)) << key << result;
    }
    // Of the three level-ups just the own user's without a failing code is recorded, so 109 is
    // missing.
    EXPECT_THAT(Weapon::rareGunDict, ElementsAre(testing::Pair("110", 1)));
    EXPECT_THAT(net.SentKeys(), ElementsAre("item/list"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(BagReplies, ABoxCreditsAllOfItsRewardsOrNone) {
    const auto open = [&](int gameId, std::string_view second) {
        net.Reply("game", fmt::format(R"({{"action": "user_laser_box", "gameId": {},
            "reward": [{{"name": "user:chip", "count": 9}}, {{"name": "{}", "count": 1}}]}})",
                                      gameId, second));
    };
    // Game 28 is turned away here, and "laser" is no reward name; in the second case the valid 9
    // gold before it must not be queued either.
    open(28, "item:13106");
    open(9999, "laser");
    EXPECT_THAT(wallet.evtLists, IsEmpty());
    EXPECT_THAT(net.Sent(), IsEmpty());

    open(9999, "item:13106");
    net.Reply("item_openrandom", R"({"got_list": ["item:13102"]})");
    net.Reply("item_fish_recycle", R"({"gain": {"chip": 3000000000}})");
    std::vector<std::pair<int, int64_t>> credits;
    for (const auto& credit : wallet.evtLists) credits.emplace_back(credit.itemId, credit.count);
    EXPECT_EQ(credits, (decltype(credits){{101, 9}, {3106, 1}, {3102, 1}, {101, 3'000'000'000}}));
    EXPECT_THAT(net.SentKeys(), ElementsAre("item/list"));
}

TEST_F(BagReplies, ASkinsNextLevelIsPaidFromTheBag) {
    List({13111});
    const auto skin = std::make_shared<MsgWeaponCrg>(MsgWeaponCrg{5, 3, 1, 3111, {2, 3}});
    Weapon::unlockGunList = {skin};
    Weapon::ChangeWeaponCrg(5);
    // The bag holds two of 3111. The costs {2, 3} are read at level - 1, so level 1 costs 2 and is
    // affordable, level 2 costs 3 and is not. Levels 0 and 3 have no cost there: they give 0, yet
    // CheckConsume is false.
    for (const auto& [level, cost, affordable] :
         {std::tuple{0, 0, false}, {1, 2, true}, {2, 3, false}, {3, 0, false}}) {
        Weapon::UpdateWeaponCrgLevel(5, level);
        EXPECT_EQ(Weapon::gunLevel, level);
        EXPECT_EQ(skin->nextLevelConsume(), cost);
        EXPECT_EQ(skin->CheckConsume(), affordable);
    }
    // 6 is not among the unlocked skins, so the level falls back to 1 instead of keeping 3.
    Weapon::ChangeWeaponCrg(6);
    EXPECT_EQ(Weapon::gunLevel, 1);
}

}  // namespace
}  // namespace reef
