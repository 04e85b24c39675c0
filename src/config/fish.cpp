/*
 * Maps the fish, frame, scene and emote tables to records, looks them up in the shared store
 * `inst` and exposes the lookups to scripts. The getters either hand out whole rows or pick one
 * field of a row. `GetFishResId` stands apart: it needs no table and turns one id into another by
 * a fixed list.
 */
#include "config/fish.h"

#include "config/store.h"
#include "engine/base/members.h"

namespace reef::Config {

void Fish::Describe(Columns<Fish>& c) {
    c.Key("fishResId", &Fish::fishResId);
    // The third argument is the table's header where it differs from the field name that scripts
    // use; `score` below has none, so its name serves as both.
    c.Column("fishName", &Fish::fishName, "fish_name");
    c.Column("fishType", &Fish::fishType, "fish_type");
    c.Column("score", &Fish::score);
    c.Column("fishValue", &Fish::fishValue, "value");
    // A list cell needs a parser, as `ReadCell` has overloads for numbers and text only.
    c.Column("moneyEffect", &Fish::moneyEffect, "coin_effect", Cell::StrictInts);
    c.Column("dieEffect", &Fish::dieEffect, "death_effect", Cell::StrictInts);
    c.Column("scoreMultiples", &Fish::scoreMultiples, "float_score", Cell::StrictInts);
    c.Column("priority", &Fish::priority);
}

void FishFrame::Describe(Columns<FishFrame>& c) {
    c.Key("fishResId", &FishFrame::fishResId);
    c.Column("normalFrames", &FishFrame::normalFrames, "normal_frames", Cell::StrictInts);
    c.Column("normalDelay", &FishFrame::normalDelay, "normal_delay");
    c.Column("fastDelay", &FishFrame::fastDelay, "fast_delay");
    c.Column("catchFrames", &FishFrame::catchFrames, "catch_frames", Cell::StrictInts);
    c.Column("catchDelay", &FishFrame::catchDelay, "catch_delay");
}

void ConfigScene::Describe(Columns<ConfigScene>& c) {
    c.Column("Min_Bet", &ConfigScene::Min_Bet);
    c.Column("Max_LVL", &ConfigScene::Max_LVL);
    c.Column("Min_Gold", &ConfigScene::Min_Gold);
    // Takes the first cell although it is listed fourth, as the order of these calls does not
    // choose the cell. The field is a string, so the key stays text and `GetScene` looks it up by
    // name.
    c.Key("FishFarm_Name", &ConfigScene::FishFarm_Name);
    c.Column("Unlock_Description", &ConfigScene::Unlock_Description);
    c.Column("BGM", &ConfigScene::BGM);
}

void ConfigExperssion::Describe(Columns<ConfigExperssion>& c) {
    c.Key("expression_id", &ConfigExperssion::expression_id);
    c.Column("expression_type", &ConfigExperssion::expression_type);
    c.Column("increase_othercharm", &ConfigExperssion::increase_othercharm);
    c.Column("increase_owncharm", &ConfigExperssion::increase_owncharm);
    c.Column("expression_cost", &ConfigExperssion::expression_cost);
    c.Column("expression_icon", &ConfigExperssion::expression_icon);
    c.Column("expression_text", &ConfigExperssion::expression_text);
}

Row<Fish> GetFish(int fishResId) { return inst.fishes.Find(fishResId); }

float GetFishPriority(int fishResId) { return inst.fishes.Field(fishResId, &Fish::priority); }

Row<FishFrame> GetFishFrame(int fishResId) { return inst.fishFrames.Find(fishResId); }

// Returns the list by value, so a caller can change its copy without touching the store.
std::vector<int> NormalFrames(int fishResId) { return inst.fishFrames.Field(fishResId, &FishFrame::normalFrames); }

std::vector<int> CatchFrames(int fishResId) { return inst.fishFrames.Field(fishResId, &FishFrame::catchFrames); }

Row<ConfigScene> GetScene(const std::string& farmName) { return inst.scene.Find(farmName); }

Row<ConfigExperssion> GetExperssionById(int id) { return inst.experssion.Find(id); }

std::vector<Row<ConfigExperssion>> GetExperssion() { return inst.experssion.All<const ConfigExperssion>(); }

REEF_EXPOSE(Config, s) {
    s.Function("GetFish", &GetFish);
    s.Function("GetFishPriority", &GetFishPriority);
    s.Function("GetFishFrame", &GetFishFrame);
    s.Function("NormalFrames", &NormalFrames);
    s.Function("CatchFrames", &CatchFrames);
    s.Function("GetScene", &GetScene);
    s.Function("GetExperssionById", &GetExperssionById);
    s.Function("GetExperssion", &GetExperssion);
}

}  // namespace reef::Config

namespace reef::Utils {

int GetFishResId(int resId) {
    // No id on the right also stands on the left, so one lookup is enough and a second call
    // changes nothing: 1519 gives 1502, and 1502 gives 1502.
    constexpr std::pair<int, int> kSharedArt[] = {
        {1513, 1502}, {1519, 1502}, {1568, 1502}, {1514, 1503}, {1520, 1503}, {1569, 1503}, {1515, 1504}, {1521, 1504},
        {1570, 1504}, {1516, 1505}, {1522, 1505}, {1517, 1506}, {1523, 1506}, {1571, 1506}, {1518, 1508}, {1524, 1508},
    };
    for (const auto& [alias, art] : kSharedArt) {
        if (alias == resId) return art;
    }
    // An id outside the list uses its own art, so 1507 stays 1507.
    return resId;
}

REEF_EXPOSE(Utils, s) { s.Function("GetFishResId", &GetFishResId); }

}  // namespace reef::Utils
