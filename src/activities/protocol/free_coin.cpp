/*
 * Reads the free coin replies and passes them on to the activity's state. A handler copies the
 * record into the static fields of ActivityFreeCoin and then triggers an event, so listeners find
 * the new values in place. Both replies can arrive under a "game_" or a "table_call2_" command,
 * with the same record and handler for either.
 */
#include "activities/protocol/free_coin.h"

#include "activities/tasks/free_coin.h"
#include "battle/protocol/game.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "engine/base/checked.h"
#include "net/handler.h"
#include "player/logic.h"
#include "ui/notices/message_box.h"

namespace reef {

REEF_REPLY("game_get_free_coin_info", MsgFreeCoinGetInfo);
REEF_REPLY("game_get_free_coin_rewards", MsgFreeCoinReward);
REEF_REPLY("table_call2_get_free_coin_info", MsgFreeCoinGetInfo);
REEF_REPLY("table_call2_get_free_coin_rewards", MsgFreeCoinReward);

void MsgFreeCoinGetInfo::Describe(Keys<MsgFreeCoinGetInfo>& k) {
    k.In("res");
    k.Optional("left_seconds", REEF_FIELD(freeCoinCounter));
    k.Optional("baseChip", REEF_FIELD(freeCoinGain));
    // In() takes a path from the top of the message, not from the place set before, hence
    // "res.wheel" in full.
    k.In("res.wheel");
    k.Optional("current", REEF_FIELD(rouletteCounter));
    k.In("res.dice");
    k.Optional("current", REEF_FIELD(diceCounter));
}

void MsgFreeCoinReward::Describe(Keys<MsgFreeCoinReward>& k) {
    REEF_OPTIONAL(code, type);
    k.In("res");
    REEF_OPTIONAL(baseChip, factor);
    k.Optional("vipAdd", REEF_FIELD(vipReward));
    k.Optional("vip", REEF_FIELD(vipLevel));
    // Takes the amount of the first reward alone, as a 64-bit number.
    k.Optional("rewards", REEF_FIELD(gain), [](const Json& rewards) { return rewards.At(0).Long("count"); });
    // Back to the top, since "artifact_addition" stands beside "res", not in it. That object is
    // read twice: once for the chips it added, once for the item and its ratio.
    k.In("");
    k.Optional("artifact_addition.add_chip", REEF_FIELD(artifactChip));
    k.Optional("artifact_addition", REEF_FIELD(artifactItem), [](const Json& bonus) {
        return MsgArtifactAddition{Config::GetItemId(bonus.String("itemId")), bonus.Int("ratio")};
    });
}

namespace Handler {
namespace {

void OnMsgFreeCoinGetInfo(const MsgFreeCoinGetInfo& msg) {
    ActivityFreeCoin::coinSeconds = msg.freeCoinCounter;
    ActivityFreeCoin::rouletteCounter = msg.rouletteCounter;
    ActivityFreeCoin::diceCounter = msg.diceCounter;
    ActivityFreeCoin::coinGain = msg.freeCoinGain;
    EventCenter::Trigger(Events::EVT_FREE_COIN_INFO);
}

// During a game the text alone is shown, as the player is already in a room; elsewhere the box
// also gets a callback that enters one.
void AskToPlayFirst() {
    const std::string text = Config::Str("string_mianfeijinbitishi");
    if (Game::playing) {
        MessageBox::Inst()->Show(text);
    } else {
        MessageBox::Inst()->Show([] { Logic::EnterRoom(0, true); }, nullptr, text, "前往渔场", "确定", true);
    }
}

// Code 6 shows the prompt and then leaves at the next test like every other nonzero code, so a
// refused claim changes no state and triggers no event.
void OnMsgFreeCoinReward(const MsgFreeCoinReward& msg) {
    constexpr int kPlayFirst = 6;
    if (msg.code == kPlayFirst) AskToPlayFirst();
    if (msg.code != 0) return;

    // The bonus item's share is taken out and kept apart: a gain of 1200 with 200 from the item is
    // stored as 1000 and 200.
    ActivityFreeCoin::gain = CheckedDifference(msg.gain, msg.artifactChip);
    ActivityFreeCoin::type = msg.type;
    ActivityFreeCoin::vipLevel = msg.vipLevel;
    ActivityFreeCoin::vipReward = msg.vipReward;
    ActivityFreeCoin::baseChip = msg.baseChip;
    ActivityFreeCoin::factor = msg.factor;
    ActivityFreeCoin::msgArtifactAddition = msg.artifactItem;
    ActivityFreeCoin::artifactChip = msg.artifactChip;
    // Takes no arguments, so it must come after the fields above are set, and before the event
    // tells listeners of the reward.
    ActivityFreeCoin::SetReward();
    EventCenter::Trigger(Events::EVT_FREE_COIN_REWARD);
}

}  // namespace

REEF_HANDLERS(InitActivityFreeCoin) {
    NetCenter::Listen("game_get_free_coin_info", &OnMsgFreeCoinGetInfo);
    NetCenter::Listen("game_get_free_coin_rewards", &OnMsgFreeCoinReward);
    // A battle's requests may be answered under either command.
    NetCenter::Listen("table_call2_get_free_coin_info", &OnMsgFreeCoinGetInfo);
    NetCenter::Listen("table_call2_get_free_coin_rewards", &OnMsgFreeCoinReward);
}

}  // namespace Handler
}  // namespace reef
