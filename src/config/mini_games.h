#pragma once

#include <string>

#include "config/row.h"

namespace reef::Config {

/// A level of the dice board: templates of "ui_monopoly", sprites of "atlas_monopoly" (ct_monopoly).
struct ConfigMonopoly {
    int missionId = 0;
    std::string map;
    std::string bg;
    std::string level_image;
    std::string level_title;
    std::string transfer_left_image;
    std::string transfer_right_image;
    std::string gift_image;
    std::string level_item_title_image;

    static void Describe(Columns<ConfigMonopoly>& c);
};

/// A position of the lucky turntable (ct_lucky_turntable).
struct ConfigTurnTable {
    int position_id = 0;
    std::string item_id;
    int number = 0;
    int probability = 0;
    int cycle_upper_limit = 0;
    std::string icon;

    static void Describe(Columns<ConfigTurnTable>& c);
};

/// Entry limits of the first mini game (ct_mini_game1).
struct ConfigMiniGame1 {
    int game_lvl = 0;
    int min_gold = 0;
    int unlock_weapon = 0;

    static void Describe(Columns<ConfigMiniGame1>& c);
};

/// Entry limits of the second mini game (ct_mini_game2).
struct ConfigMiniGame2 {
    int game_lvl = 0;
    int min_gold = 0;
    int unlock_weapon = 0;

    static void Describe(Columns<ConfigMiniGame2>& c);
};

Row<ConfigMonopoly> GetConfigMonopoly(int missionId);
Row<ConfigTurnTable> GetTurnTable(int positionId);
Row<ConfigMiniGame1> GetMiniGame1(int level);
Row<ConfigMiniGame2> GetMiniGame2(int level);

// The entry limits of mini game 1 or 2; 0 for any other.
int GetUulockWeapon(int level);
int GetMinGold(int level);

}  // namespace reef::Config
