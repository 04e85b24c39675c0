/*
 * Binds the tables of the dice board, the turntable and the two mini games to their records and
 * looks rows up by key in the shared store. The mini games have a table each, and GetUulockWeapon
 * and GetMinGold choose between them by level. Those two return plain numbers, with 0 for a
 * missing row, while the row getters return null.
 */
#include "config/mini_games.h"

#include "config/store.h"
#include "engine/base/members.h"

namespace reef::Config {

void ConfigMonopoly::Describe(Columns<ConfigMonopoly>& c) {
    c.Key("missionId", &ConfigMonopoly::missionId);
    c.Column("map", &ConfigMonopoly::map);
    c.Column("bg", &ConfigMonopoly::bg);
    c.Column("level_image", &ConfigMonopoly::level_image);
    c.Column("level_title", &ConfigMonopoly::level_title);
    c.Column("transfer_left_image", &ConfigMonopoly::transfer_left_image);
    c.Column("transfer_right_image", &ConfigMonopoly::transfer_right_image);
    c.Column("gift_image", &ConfigMonopoly::gift_image);
    c.Column("level_item_title_image", &ConfigMonopoly::level_item_title_image);
}

void ConfigTurnTable::Describe(Columns<ConfigTurnTable>& c) {
    c.Key("position_id", &ConfigTurnTable::position_id);
    // The item is text here, unlike the int ids of the item table, so it must be converted before
    // it is compared with one.
    c.Column("item_id", &ConfigTurnTable::item_id);
    c.Column("number", &ConfigTurnTable::number);
    c.Column("probability", &ConfigTurnTable::probability);
    c.Column("cycle_upper_limit", &ConfigTurnTable::cycle_upper_limit);
    c.Column("icon", &ConfigTurnTable::icon);
}

void ConfigMiniGame1::Describe(Columns<ConfigMiniGame1>& c) {
    c.Key("game_lvl", &ConfigMiniGame1::game_lvl);
    // This table's columns have second names with capitals, which ConfigMiniGame2 does without
    // although its members are the same. Copying one Describe over the other would lose that.
    c.Column("min_gold", &ConfigMiniGame1::min_gold, "Min_Gold");
    c.Column("unlock_weapon", &ConfigMiniGame1::unlock_weapon, "Unlock_weapon");
}

void ConfigMiniGame2::Describe(Columns<ConfigMiniGame2>& c) {
    c.Key("game_lvl", &ConfigMiniGame2::game_lvl);
    c.Column("min_gold", &ConfigMiniGame2::min_gold);
    c.Column("unlock_weapon", &ConfigMiniGame2::unlock_weapon);
}

Row<ConfigMonopoly> GetConfigMonopoly(int missionId) { return inst.configMonopolyDic.Find(missionId); }

// The key is the position on the turntable, not the item that lies there.
Row<ConfigTurnTable> GetTurnTable(int positionId) { return inst.turnTable.Find(positionId); }

Row<ConfigMiniGame1> GetMiniGame1(int level) { return inst.miniGames1.Find(level); }

Row<ConfigMiniGame2> GetMiniGame2(int level) { return inst.miniGames2.Find(level); }

// The level both selects the table and is the key within it: 1 reads row 1 of miniGames1, and 2
// reads row 2 of miniGames2. Other rows of either table are reached through GetMiniGame1 and
// GetMiniGame2.
int GetUulockWeapon(int level) {
    if (level == 1) return inst.miniGames1.Field(level, &ConfigMiniGame1::unlock_weapon);
    return level == 2 ? inst.miniGames2.Field(level, &ConfigMiniGame2::unlock_weapon) : 0;
}

// Selects table and row as GetUulockWeapon does, so a new mini game needs a branch in both. A
// result of 0 can mean no minimum or no row.
int GetMinGold(int level) {
    if (level == 1) return inst.miniGames1.Field(level, &ConfigMiniGame1::min_gold);
    return level == 2 ? inst.miniGames2.Field(level, &ConfigMiniGame2::min_gold) : 0;
}

REEF_EXPOSE(Config, s) {
    s.Function("GetConfigMonopoly", &GetConfigMonopoly);
    s.Function("GetTurnTable", &GetTurnTable);
    s.Function("GetMiniGame1", &GetMiniGame1);
    s.Function("GetMiniGame2", &GetMiniGame2);
    s.Function("GetUulockWeapon", &GetUulockWeapon);
    s.Function("GetMinGold", &GetMinGold);
}

}  // namespace reef::Config
