// The shipped tables must agree with each other and with the texts and icons.

#include <gmock/gmock.h>

#include "config/config.h"
#include "config/fish.h"
#include "config/fish_type.h"
#include "config/store.h"
#include "config/texts.h"
#include "engine/render/sprite.h"
#include "tests/support/packed_content.h"

namespace reef {
namespace {

using namespace Config;

// Str hands back the key itself when it finds no text, so a result that differs from the key
// proves there is one. The key "null" is let through.
void ExpectText(const std::string& key) { EXPECT_TRUE(key == "null" || Str(key) != key) << "no text for " << key; }

void ExpectIcon(const std::string& icon) { EXPECT_TRUE(Sprite::Find("icon/" + icon)) << "no icon " << icon; }

struct ShippedTables : testing::Test {
    ShippedTables() {
        MountPackedContent();
        Reset();
    }
};

TEST_F(ShippedTables, TheMultiplesFormOneRisingLadder) {
    for (int id = 2101; id < 2157; ++id) {
        // Ids 2101 to 2135 name their successor in the unlock table and 2136 to 2156 in the forge
        // table, so 2135 must lead to 2136 across the two. The loop ends before 2157 because each
        // pass also reads id + 1.
        EXPECT_EQ(id < 2136 ? GetWeaponUnlock(id)->nextWeaponId : GetForge(id)->weapon_unlock, id + 1);
        EXPECT_LT(GetWeapon(id)->multiple, GetWeapon(id + 1)->multiple);
    }
    for (const auto& weapon : inst.weapons.All()) {
        EXPECT_EQ(weapon->multiple % 10, 0) << "nine tenths of a stake must be whole gold";
        ExpectText(weapon->weaponName);
    }
}

TEST_F(ShippedTables, WhatARowNamesExists) {
    for (const auto& item : inst.items.All()) {
        for (const auto& key : {item->itemName, item->itemDesc, item->itemDesc2}) ExpectText(key);
        for (const auto& icon : {item->icon, item->bigIcon}) ExpectIcon(icon);
        // A skill id of 0 leaves no cost to compare; otherwise the price stands in two tables that
        // must match.
        EXPECT_TRUE(item->skillId == 0 || GetSkillCost(item->skillId) == item->price) << item->itemId;
    }
    for (const auto& fish : inst.fishes.All()) {
        ExpectText(fish->fishName);
        // A fish in no list gets this same type, so each shipped fish has to stand in one of the
        // earlier lists.
        EXPECT_NE(FishType::GetMoveType(fish->fishResId), FishType::kNotTurnAndRotate)
            << "unlisted " << fish->fishResId;
        EXPECT_TRUE(std::is_sorted(fish->scoreMultiples.begin(), fish->scoreMultiples.end())) << fish->fishResId;
        // The id goes through Utils::GetFishResId and must come out at a row with the same score.
        EXPECT_EQ(GetFish(Utils::GetFishResId(fish->fishResId))->score, fish->score);
    }
    for (const auto& skin : inst.paotais.All()) {
        for (const auto& key : {skin->weapon_key, skin->weapon2_key, skin->obtain}) ExpectText(key);
        EXPECT_TRUE(GetItem(skin->item_id)) << skin->crg_id;
        EXPECT_EQ(inst.cfgCannons.Find(skin->crg_id)->item_id, skin->item_id);
    }
    for (const auto& wing : GetConfigWings()) {
        for (const auto& key : {wing->name, wing->skillDescribe, wing->obtain}) ExpectText(key);
    }
    for (int grade = 1; grade <= 7; ++grade) {
        for (int n = 1; n <= 6; ++n) {
            const std::string prize = "prize" + std::to_string(n);
            EXPECT_TRUE(GetItem(GetLotterPrize(grade, prize)));
            ExpectIcon(GetLotteryPrizeIcon(grade, prize));
        }
    }
}

}  // namespace
}  // namespace reef
