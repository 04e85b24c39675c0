/*
 * Turns login and lobby messages into records through lists of JSON keys, some with a converter.
 * Two readers act beyond their record: MsgRewardReturn hands its rewards to RewardRefundedData,
 * and MsgVerifyClient writes the level data into `Me`, so reading such a message twice repeats the
 * effect. In the game config one key holds several shapes, and configType picks the field that
 * receives it.
 */
#include "player/records/login.h"

#include "config/texts.h"
#include "engine/text/regex.h"
#include "player/me.h"
#include "store/purchase/reward_refunded_data.h"

namespace reef {
namespace {

/// The server writes a laser reward as its kind and count, which have a text of their own.
std::string TranslateNianReward(const Json& key) {
    // Group 1 is the kind and group 2 the digits after the last `*`: "激光3*20" gives "3" and "20",
    // which fill {0} and {1} of the shared template. A text without that form is looked up as it
    // is.
    static const Regex kLaser(R"(激光(.*)\*(\d+))");
    const std::string text = Config::Str(key.AsString());
    const auto laser = kLaser.Match(text);
    return laser ? Config::StrFormat("激光{0}*{1}", laser->at(1), laser->at(2)) : Config::Str(text);
}

}  // namespace

REEF_REPLY("room_list", MsgRoomList);
REEF_REPLY("game_get_game_config", MsgGameConfig);
REEF_REPLY("update_notify", MsgUpdateNotify);
REEF_REPLY("user_hallNotice", MsgLobbyNotice);
REEF_REPLY("game_update_auto_fire_end_ts", MonthMemReward);
REEF_REPLY("artifact_conch_return", MsgRewardReturn);
REEF_REPLY("artifact_lottery_return", MsgRewardReturn);
REEF_REPLY("game_commit_user_guide_mission", MsgGuideStep);
REEF_RECORD(MsgVerifyClient);

void MsgRoomList::Room::Describe(Keys<Room>& k) { REEF_OPTIONAL(min_chip, gLv, rid, sceneName, ol); }

void MsgRoomList::Describe(Keys<MsgRoomList>& k) { REEF_OPTIONAL(gameId, rooms); }

void NianReward::Describe(Keys<NianReward>& k) {
    k.Optional("icon", REEF_FIELD(pic));
    k.Optional("desc", REEF_FIELD(desc), TranslateNianReward);
}

void MsgGameConfig::Describe(Keys<MsgGameConfig>& k) {
    using Msg = const MsgGameConfig&;
    REEF_OPTIONAL(userId, gameId, code);
    // Must be read before the conditions below, which all test it.
    k.Optional("config_type", REEF_FIELD(configType));
    // A condition governs the steps after it until the next OnlyIf replaces it. With "big_nian"
    // the first three reads of `config` are skipped and nianRewards is filled; a type that matches
    // no condition leaves `config` unread.
    k.OnlyIf([](Msg msg) { return msg.configType == "vip_desc"; });
    k.Required("config", REEF_FIELD(configs));
    k.OnlyIf([](Msg msg) { return msg.configType == "display_wing" || msg.configType == "display_wing_new"; });
    k.Required("config", REEF_FIELD(wings));
    k.OnlyIf([](Msg msg) { return msg.configType == "display_gun_crg" || msg.configType == "display_gun_crg_new"; });
    k.Required("config", REEF_FIELD(guns));
    k.OnlyIf([](Msg msg) { return msg.configType == "big_nian"; });
    k.Required("config", REEF_FIELD(nianRewards));
}

void MsgUpdateNotify::Describe(Keys<MsgUpdateNotify>& k) { REEF_OPTIONAL(changes); }

void MsgLobbyNotice::Describe(Keys<MsgLobbyNotice>& k) {
    k.Root("");
    // With the root emptied, the path has to name `result` itself.
    k.Optional("result.notice", REEF_FIELD(notice));
}

void MonthMemReward::Describe(Keys<MonthMemReward>& k) { REEF_OPTIONAL(userId, auto_fire_end_ts); }

MsgRewardReturn MsgRewardReturn::Read(const Json& message) {
    const Json result = message.At("result");
    const Json res = result.Get("res");
    // An empty list hands nothing over; the record returned has no fields of its own either way.
    if (res.Get("rewards").Size() > 0) {
        RewardRefundedData::SetRefunded(result.String("action"), res.At("rewards"), res.String("desc"));
    }
    return {};
}

void MsgGuideStep::Describe(Keys<MsgGuideStep>& k) {
    REEF_OPTIONAL(reason, userId);
    // A step that reads as "null" becomes 0, which ends the forced guide; 12 stays 12. The word is
    // tested first so that AsInt never gets it.
    k.Optional("next_mission_id", REEF_FIELD(next_mission_id),
               [](const Json& step) { return step.AsString() == "null" ? 0 : step.AsInt(); });
}

void MsgVerifyClient::Describe(Keys<MsgVerifyClient>& k) {
    REEF_OPTIONAL(gameId, userId);
    k.Then([](MsgVerifyClient&, const Json& result) {
        Me::isNewLevel = result.Bool("is_new_user_level");
        Me::newTotalExp = result.Long("new_total_exp");
        Me::newLevel = result.Int("new_level");
        // Needs newTotalExp, set above, as the left operand: a total of 500 and a new_exp of 120
        // leave 380. A difference that does not fit newExp fails the read instead of wrapping
        // unnoticed.
        if (__builtin_sub_overflow(Me::newTotalExp, result.Long("new_exp"), &Me::newExp)) Fail("no such experience");
    });
}

}  // namespace reef
