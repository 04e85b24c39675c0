#include "config/cannons.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/store.h"
#include "engine/base/members.h"
#include "engine/text/strings.h"

namespace reef::Config {
namespace {

/// Groups of "item:count" pairs. Pieces of another shape are skipped, and groups without a pair dropped.
std::vector<std::vector<ItemCount>> ParseMaterials(std::string_view cell) {
    std::vector<std::vector<ItemCount>> groups;
    for (const auto& group : Strings::Split(cell, ';')) {
        std::vector<ItemCount> pairs;
        for (const auto& piece : Strings::Split(group, ',')) {
            const auto parts = Strings::Split(piece, ':');
            if (parts.size() == 2) pairs.push_back({Strings::ParseInt(parts[0]), Strings::ParseInt(parts[1])});
        }
        if (!pairs.empty()) groups.push_back(std::move(pairs));
    }
    return groups;
}

/// "level:percent" pairs joined by ";", or "0" for none.
std::optional<std::vector<CannonSpecialityLevel>> LoadLevels(std::string_view cell) {
    if (cell == "0") return std::nullopt;
    std::vector<CannonSpecialityLevel> levels;
    for (const auto& piece : Strings::Split(cell, ';')) {
        const auto parts = Strings::Split(piece, ':');
        if (parts.size() < 2) Fail("\"{}\" is not level:percent", piece);
        levels.push_back({Strings::ParseInt(parts[0]), Strings::ParseInt(parts[1])});
    }
    return levels;
}

}  // namespace

void ItemCount::Describe(Members<ItemCount>& m) {
    m.Field("itemId", &ItemCount::itemId);
    m.Field("count", &ItemCount::count);
}

void CannonSpecialityLevel::Describe(Members<CannonSpecialityLevel>& m) {
    m.Field("level", &CannonSpecialityLevel::level);
    m.Field("percent", &CannonSpecialityLevel::percent);
}

void Paotai::Describe(Columns<Paotai>& c) {
    c.Key("crg_id", &Paotai::crg_id);
    c.Column("weapon_icon", &Paotai::weapon_icon);
    c.Column("weapon_key", &Paotai::weapon_key);
    c.Column("weapon2_key", &Paotai::weapon2_key);
    c.Column("item_id", &Paotai::item_id);
    c.Column("time_limit", &Paotai::time_limit);
    c.Column("name", &Paotai::name);
    c.Column("obtain", &Paotai::obtain);
    c.Column("fire_audio", &Paotai::fire_audio);
    c.Column("fury_audio", &Paotai::fury_audio);
    c.Column("fire_bullet", &Paotai::fire_bullet);
    c.Column("fury_bullet", &Paotai::fury_bullet);
    c.Column("fire_bullet_node", &Paotai::fire_bullet_node);
    c.Column("fury_bullet_node", &Paotai::fury_bullet_node);
}

void Cannon::Describe(Columns<Cannon>& c) {
    c.Key("cannonId", &Cannon::cannonId);
    c.State("unlocked", &Cannon::unlocked);
    c.Column("maxLevel", &Cannon::maxLevel, "level");
    c.State("curLevel", &Cannon::curLevel);
    c.Column("series", &Cannon::series);
    c.Column("series_icon", &Cannon::series_icon);
    c.Column("name", &Cannon::name);
    c.Column("quality", &Cannon::quality);
    c.Column("tag", &Cannon::tag);
    c.Column("width", &Cannon::width);
    c.Column("frag_id", &Cannon::frag_id);
    c.Column("series_id", &Cannon::series_id);
    c.Column("item_id", &Cannon::item_id);
    c.Column("now_open", &Cannon::now_open);
    c.Column("isLaserFury", &Cannon::isLaserFury, "fury_type");
    c.Column("style", &Cannon::style, "style", Cell::LenientInts);
    c.Column("fire", &Cannon::fire, "fire", Cell::LenientInts);
    c.Column("fury", &Cannon::fury, "fury", Cell::LenientInts);
    c.Column("fireAudio", &Cannon::fireAudio, "audio", Cell::Texts);
    c.Column("furyAudio", &Cannon::furyAudio, "audio", Cell::Texts);
    c.Column("effect", &Cannon::effect, "effect", Cell::IntGroups);
    c.Column("speciality", &Cannon::speciality, "speciality", Cell::IntGroups);
    c.Column("material", &Cannon::material, "material", ParseMaterials);
    c.Column("method", &Cannon::method, "method", Cell::LenientInts);
}

void CannonEffect::Describe(Columns<CannonEffect>& c) {
    c.Key("id", &CannonEffect::id);
    c.Column("name", &CannonEffect::name);
    c.Column("icon", &CannonEffect::icon);
    c.Column("detail", &CannonEffect::detail);
    c.Column("desc", &CannonEffect::desc);
}

void CannonSpeciality::Describe(Columns<CannonSpeciality>& c) {
    c.Key("id", &CannonSpeciality::id);
    c.Column("name", &CannonSpeciality::name);
    c.Column("icon", &CannonSpeciality::icon);
    c.Column("desc", &CannonSpeciality::desc);
    c.Column("levels", &CannonSpeciality::levels, "unlock", LoadLevels);
}

void CannonMethod::Describe(Columns<CannonMethod>& c) {
    c.Key("id", &CannonMethod::id);
    c.Column("icon", &CannonMethod::icon);
    c.Column("desc", &CannonMethod::desc);
    c.Column("action", &CannonMethod::action);
}

void ConfigSeries::Describe(Columns<ConfigSeries>& c) {
    c.Key("seriesId", &ConfigSeries::seriesId);
    c.Column("series", &ConfigSeries::series);
    c.Column("seriesIcon", &ConfigSeries::seriesIcon, "series_icon");
}

void ConfigWing::Describe(Columns<ConfigWing>& c) {
    c.Key("wingId", &ConfigWing::wingId);
    c.Column("wingIcon", &ConfigWing::wingIcon, "wing_icon");
    c.Column("name", &ConfigWing::name);
    c.Column("namePicture", &ConfigWing::namePicture, "name_picture");
    c.Column("skillDescribe", &ConfigWing::skillDescribe, "skill_describe");
    c.Column("skillSwitch", &ConfigWing::skillSwitch, "skill_switch");
    c.Column("permanent", &ConfigWing::permanent);
    c.Column("wingPicture", &ConfigWing::wingPicture, "wing_picture");
    c.Column("wingSkelv", &ConfigWing::wingSkelv, "wing_skelv");
    c.Column("obtain", &ConfigWing::obtain);
    c.Column("ui_scale", &ConfigWing::ui_scale);
    c.Column("effects", &ConfigWing::effects, "effect_id", Cell::LenientInts);
    c.Column("series", &ConfigWing::series);
    c.Column("series_icon", &ConfigWing::series_icon);
    c.Column("width", &ConfigWing::width);
    c.Column("speciality", &ConfigWing::speciality, "speciality_id", Cell::IntGroups);
}

Row<Paotai> GetPaotai(int cannonId) { return inst.paotais.Find(cannonId); }

Row<CannonEffect> GetCannonEffect(int id) { return inst.cannonEffects.Find(id); }

Row<CannonSpeciality> GetCannonSpeciality(int id) { return inst.cannonSpeciality.Find(id); }

Row<CannonMethod> GetCannonMethod(int id) { return inst.cannonMethods.Find(id); }

Row<ConfigSeries> GetSeries(int id) { return inst.configSeriesDic.Find(id); }

Row<ConfigWing> GetConfigWing(int wingId) { return inst.configWingsDic.Find(wingId); }

std::vector<Row<ConfigWing>> GetConfigWings() { return inst.configWingsDic.All<const ConfigWing>(); }

void RefreshCannon(const std::vector<int>& cannonIds) {
    inst.cannons.Clear();
    for (const int id : cannonIds) {
        if (const auto cannon = inst.cfgCannons.Find(id)) inst.cannons.Add(id, cannon);
    }
}

Shared<Cannon> GetCannon(int id) {
    if (auto cannon = inst.cannons.Find(id)) return cannon;
    return inst.cannons.First([&](const Cannon& cannon) { return cannon.item_id == id; });
}

std::vector<Shared<Cannon>> GetCannons() { return inst.cannons.All(); }

std::string GetCannonResStr(int cannonId) {
    const auto cannon = inst.cannons.Find(cannonId);
    if (!cannon) return "1";
    const int styles = static_cast<int>(cannon->style.size());
    if (cannon->maxLevel < 2 || styles < 2) return std::to_string(cannonId);
    return fmt::format("{}_{}", cannonId, cannon->style[std::clamp(cannon->curLevel, 1, styles) - 1]);
}

REEF_EXPOSE(Config, s) {
    s.Function("GetPaotai", &GetPaotai);
    s.Function("GetCannonEffect", &GetCannonEffect);
    s.Function("GetCannonSpeciality", &GetCannonSpeciality);
    s.Function("GetCannonMethod", &GetCannonMethod);
    s.Function("GetSeries", &GetSeries);
    s.Function("GetConfigWing", &GetConfigWing);
    s.Function("GetConfigWings", &GetConfigWings);
    s.Function("RefreshCannon", &RefreshCannon);
    s.Function("GetCannon", &GetCannon);
    s.Function("GetCannons", &GetCannons);
    s.Function("GetCannonResStr", &GetCannonResStr);
    s.Function("GetCannonSpecialityDesc", &GetCannonSpecialityDesc);
    s.Function("GetCannonUnlockedSpecialityDesc", &GetCannonUnlockedSpecialityDesc);
    s.Function("CheckMaterial", &CheckMaterial);
    s.Function("BiCanUP", &BiCanUP);
}

}  // namespace reef::Config
