/*
 * Reads the replies about forging weapons and about cannon skins. Each Describe lists the keys of
 * one reply, and the order of its calls matters: after In, keys are looked up inside the named
 * object. The two helpers turn the server's compact shapes, a one-entry object and parallel
 * arrays, into ids, levels and cost lists. Skin replies with a code stop at a failure, before the
 * keys that a success brings.
 */
#include "player/records/battery.h"

#include "config/items.h"
#include "config/texts.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

/// The worn skin comes as {"skin id": level}; an empty object leaves both as they are.
void ReadWorn(const Json& ret, int& crgId, int& level) {
    // The key is the skin id as text and the value its level: {"12": 3} gives crgId 12 and level
    // 3. Just the first member is used.
    const auto members = ret.At("cur_battery").Members();
    if (members.empty()) return;
    crgId = Strings::ParseInt(members.front().key);
    level = members.front().value.AsInt();
}

/// From three parallel arrays. A skin's costs come as {"reward name": [count for each further level]}.
std::vector<MsgWeaponCrg> ReadOwned(const Json& ret) {
    const Json levels = ret.At("upgraded_levels"), costs = ret.At("consumes");
    std::vector<MsgWeaponCrg> skins;
    for (const Json& id : ret.At("new_batterys").Elements()) {
        MsgWeaponCrg skin;
        skin.crgId = id.AsInt();
        // The count of finished skins is the index of the current one, because each skin is pushed
        // at the end of its round. Pushing earlier would shift levels and costs by one.
        skin.curLevel = levels.At(skins.size()).AsInt();
        if (const auto cost = costs.At(skins.size()).Members(); !cost.empty()) {
            // The cost is named by the server and kept as the client's item id. Just the first
            // reward name counts; a skin without costs keeps the defaults of its record.
            skin.consumeItemId = Config::GetItemId(cost.front().key);
            skin.consumes = cost.front().value.AsList<int>();
        }
        // The costs cover the steps after level 1, so there is one level more than there are
        // costs: [5, 8] gives a top level of 3, and no costs give 1.
        skin.maxLevel = static_cast<int>(skin.consumes.size()) + 1;
        skins.push_back(std::move(skin));
    }
    return skins;
}

}  // namespace

REEF_REPLY("wpForge", MsgWeaponForge);
REEF_REPLY("game_get_new_battery_upgrade_info", MsgNewBatteryUpgradeInfo);
REEF_REPLY("game_upgrade_new_battery", MsgNewBatteryUpgradeBattery);
REEF_REPLY("game_chg_new_battery", MsgNewBatteryChangeBattery);
REEF_REPLY("chg_new_battery", MsgNewBatteryChangeBatteryGame);

void MsgWeaponForge::Describe(Keys<MsgWeaponForge>& k) {
    REEF_OPTIONAL(reason, spar, level);
    k.Computed(REEF_FIELD(errorInfo));
    // Built after the keys are read, because the first text contains the stones in msg.spar.
    k.Then([](MsgWeaponForge& msg, const Json&) {
        msg.errorInfo = {{1, Config::StrFormat("string_duanzaoshibaihuodeyuanjingshi", msg.spar)},
                         {2, Config::Str("string_shuijingbuzu")},
                         {3, Config::Str("string_yuanjingshibuzu")},
                         {4, Config::Str("string_zuanshibuzu")},
                         {5, Config::Str("string_zuigaodengjiwufaduanzao")},
                         {6, Config::Str("string_wufaduanzao")}};
    });
}

void MsgNewBatteryUpgradeInfo::Describe(Keys<MsgNewBatteryUpgradeInfo>& k) {
    // The reader takes the whole "ret" object, since ids, levels and costs lie side by side in it.
    k.Required("ret", REEF_FIELD(list), ReadOwned);
    k.Computed(REEF_FIELD(curCrgId));
    k.Computed(REEF_FIELD(selLevel));
    // Makes the step below receive "ret" too, where the worn skin stands beside the owned ones.
    k.In("ret");
    k.Then([](MsgNewBatteryUpgradeInfo& msg, const Json& ret) { ReadWorn(ret, msg.curCrgId, msg.selLevel); });
}

void MsgNewBatteryUpgradeBattery::Describe(Keys<MsgNewBatteryUpgradeBattery>& k) {
    REEF_OPTIONAL(userId);
    // The user id is read from the top level, so it must come before this step; the code and the
    // rest lie in "ret".
    k.In("ret");
    REEF_OPTIONAL(code);
    // A refused upgrade need not carry the two required keys below; its crgId and level stay 0.
    k.StopUnlessZero(REEF_FIELD(code));
    k.Required("batteryId", REEF_FIELD(crgId));
    k.Required("new_level", REEF_FIELD(level));
}

void MsgNewBatteryChangeBattery::Describe(Keys<MsgNewBatteryChangeBattery>& k) {
    REEF_OPTIONAL(userId);
    k.In("ret");
    REEF_OPTIONAL(code);
    k.StopUnlessZero(REEF_FIELD(code));
    // No single key holds these two. ReadWorn takes both from the worn-skin object, so with an
    // empty object they stay 0.
    k.Computed(REEF_FIELD(crgId));
    k.Computed(REEF_FIELD(level));
    k.Then([](MsgNewBatteryChangeBattery& msg, const Json& ret) { ReadWorn(ret, msg.crgId, msg.level); });
}

// Here the keys lie at the top level and the result code is called "reason". Nothing stops on a
// failure, but nothing is required either.
void MsgNewBatteryChangeBatteryGame::Describe(Keys<MsgNewBatteryChangeBatteryGame>& k) {
    k.Optional("reason", REEF_FIELD(code));
    k.Optional("batteryId", REEF_FIELD(crgId));
    REEF_OPTIONAL(userId, seatId, level);
}

}  // namespace reef
