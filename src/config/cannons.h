#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/row.h"

namespace reef::Config {

struct ItemCount {
    int itemId = 0;
    int count = 0;

    bool operator==(const ItemCount&) const = default;

    static void Describe(Members<ItemCount>& m);
};

struct CannonSpecialityLevel {
    int level = 0;  ///< the cannon level that unlocks the tier
    int percent = 0;

    bool operator==(const CannonSpecialityLevel&) const = default;

    static void Describe(Members<CannonSpecialityLevel>& m);
};

/// A cannon skin (ct_paotai).
struct Paotai {
    int crg_id = 0;
    std::string weapon_icon;  ///< sprite of "atlas_weapon"
    std::string weapon_key;   ///< text key of the description, or "null"
    std::string weapon2_key;
    int item_id = 0;
    int time_limit = 0;
    std::string name;    ///< sprite of "atlas_gun"
    std::string obtain;  ///< text key
    std::string fire_audio;
    std::string fury_audio;
    std::string fire_bullet;  ///< template of "ui_fire"
    std::string fury_bullet;
    std::string fire_bullet_node;
    std::string fury_bullet_node;

    static void Describe(Columns<Paotai>& c);
};

/// A collectible cannon (ct_cannon).
struct Cannon {
    int cannonId = 0;
    bool unlocked = false;  ///< set from the server's list of owned cannons
    int maxLevel = 0;
    int curLevel = 0;  ///< set from the server's list and by upgrades
    int series = 0;
    int series_icon = 0;
    std::string name;
    int quality = 0;
    int tag = 0;
    float width = 0;
    int frag_id = 0;  ///< item id of its fragment
    int series_id = 0;
    int item_id = 0;         ///< the item that stands for it
    int now_open = 0;        ///< 1 while it can be had
    int isLaserFury = 0;     ///< 1 when its fury shot is a laser
    std::vector<int> style;  ///< look per level
    std::vector<int> fire;
    std::vector<int> fury;
    std::vector<std::string> fireAudio;
    std::vector<std::string> furyAudio;
    std::vector<std::vector<int>> effect;          ///< CannonEffect ids per level
    std::vector<std::vector<int>> speciality;      ///< CannonSpeciality ids per level
    std::vector<std::vector<ItemCount>> material;  ///< entry n lifts it from level n to n + 1
    std::vector<int> method;                       ///< CannonMethod ids

    static void Describe(Columns<Cannon>& c);
};

/// A visual perk of a cannon or a wing (ct_cannon_effect).
struct CannonEffect {
    int id = 0;
    std::string name;
    std::string icon;
    std::string detail;
    std::string desc;

    static void Describe(Columns<CannonEffect>& c);
};

/// A bonus of a cannon or a wing (ct_cannon_speciality).
struct CannonSpeciality {
    int id = 0;
    std::string name;
    std::string icon;
    std::string desc;
    std::optional<std::vector<CannonSpecialityLevel>> levels;  ///< absent when the bonus has no tiers

    static void Describe(Columns<CannonSpeciality>& c);
};

/// A way to obtain a cannon (ct_cannon_method).
struct CannonMethod {
    int id = 0;
    std::string icon;
    std::string desc;
    int action = 0;

    static void Describe(Columns<CannonMethod>& c);
};

/// A family of cannons (ct_series).
struct ConfigSeries {
    int seriesId = 0;
    std::string series;
    std::string seriesIcon;

    static void Describe(Columns<ConfigSeries>& c);
};

/// A wing, which the server names by its id plus 10000 (ct_wing).
struct ConfigWing {
    int wingId = 0;
    std::string wingIcon;
    std::string name;           ///< text key
    std::string namePicture;    ///< sprite of "atlas_gun"
    std::string skillDescribe;  ///< key of a text with "|" between lines, or "null"
    int skillSwitch = 0;
    int permanent = 0;
    std::string wingPicture;  ///< sprite of "atlas_wing"
    std::string wingSkelv;    ///< skeletal animation
    std::string obtain;       ///< text key
    float ui_scale = 0;
    std::vector<int> effects;
    std::string series;
    std::string series_icon;
    float width = 0;
    std::vector<std::vector<int>> speciality;

    static void Describe(Columns<ConfigWing>& c);
};

Row<Paotai> GetPaotai(int cannonId);
Row<CannonEffect> GetCannonEffect(int id);
Row<CannonSpeciality> GetCannonSpeciality(int id);
Row<CannonMethod> GetCannonMethod(int id);
Row<ConfigSeries> GetSeries(int id);
Row<ConfigWing> GetConfigWing(int wingId);
std::vector<Row<ConfigWing>> GetConfigWings();

/// Sets the cannons on display, in the server's order. Unknown and repeated ids are skipped.
void RefreshCannon(const std::vector<int>& cannonIds);
/// A cannon on display, by its id or else by its item's id. Writable for `unlocked` and `curLevel`.
Shared<Cannon> GetCannon(int id);
std::vector<Shared<Cannon>> GetCannons();
/// The key of a cannon's art at its current level: "7" or "7_2", and "1" for a cannon that is not on display.
std::string GetCannonResStr(int cannonId);

/// Rich text with a line for each tier, the highest reached one highlighted.
std::string GetCannonSpecialityDesc(int specialityId, int curLevel);
/// The level of the last tier reached, whose rich text goes to `text`; 0, with `text` untouched, when none is.
int GetCannonSpecialityUnlockedDesc(int specialityId, int curLevel, std::string& text);
/// The rich text of the tier that the cannon unlocked last.
std::string GetCannonUnlockedSpecialityDesc(int cannonId, int curLevel);

/// Whether the displayed wallet covers the cannon's next level.
bool CheckMaterial(const Cannon& cannon);
/// Reports the analytics event with "proj_state": whether any cannon on display can be upgraded.
void BiCanUP(int eventId, const std::string& key, int value);

}  // namespace reef::Config
