/*
 * Reads the states and shots of the pinball games into records, and carries those of the Pro game
 * into the shared Ballinko state. Keys common to several records are described once, in
 * DescribeState, DescribeGauges and the base of the Pro shot. The Pro handlers are exposed
 * functions instead of listeners for a message name. Each writes Ballinko first and triggers its
 * event last, because the listeners may read that state.
 */
#include "activities/protocol/pinball.h"

#include "activities/board/ballinko.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "core/utils/conversions.h"
#include "engine/base/expose.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

constexpr auto ReadPrizes = Rewards::Items<RewardName::MoneyOrSplit>;

// The result is raw bytes in a string, not text: it may contain zero bytes, so its length must
// come from size().
std::string ReadTrack(const Json& base64) { return Utils::DecodeBase64(base64.AsString()); }

// Reduces a list of prizes to its last entry: for prizes x and y it gives y. Null and an empty
// list both give nullopt, which also keeps back() from being called on an empty vector.
std::optional<MsgCommonItem> LastPrize(const Json& prizes) {
    const auto items = prizes.IsNull() ? std::vector<MsgCommonItem>{} : ReadPrizes(prizes);
    return items.empty() ? std::nullopt : std::optional(items.back());
}

/// The keys that the states of both games have.
template <class Info>
void DescribeState(Keys<Info>& k) {
    REEF_OPTIONAL(gameId, is_buy_exchange);
    k.Optional("remain_count", REEF_FIELD(ballNum));
    k.Optional("total_chip_count", REEF_FIELD(chipNum));
    k.Optional("game_type", REEF_FIELD(gameType));
    k.Optional("buy_exchange.count", REEF_FIELD(price));
    k.Optional("buy_exchange.product_id", REEF_FIELD(product_id));
}

template <class Pro>
void DescribeGauges(Keys<Pro>& k) {
    // The Pro state and the Pro shot each declare these three fields themselves and share no base
    // that has them, hence a template.
    k.Optional("collision_a", REEF_FIELD(ballAHit));
    k.Optional("collision_b", REEF_FIELD(ballBHit));
    k.Optional("collision_c", REEF_FIELD(ballCHit));
}

// Fills four lists that belong together by index: entry n of each describes extra ball n. Two
// tracks with the position pairs 3,7 and 5,1 give the starts 3 and 5 and the ends 7 and 1.
void ReadBigPrize(MsgBallinkoProReward& msg, const Json& prize) {
    const Json tracks = prize.Get("path_data_list");
    // Leaves before the first emplace, so that without tracks all four lists stay absent instead
    // of present but empty.
    if (tracks.Size() == 0) return;
    auto& chips = msg.ballCReward.emplace();
    auto& starts = msg.ballCStart.emplace();
    auto& ends = msg.ballCEnd.emplace();
    msg.ballCPath = ListOf<ReadTrack>(tracks);
    // The number of tracks sets the length, so the pairs and chip counts need an entry for each
    // track; further entries are not read.
    for (size_t ball = 0; ball < tracks.Size(); ++ball) {
        const auto [start, end] = ReadValue<std::pair<int, int>>(prize.At("pos_pair_list").At(ball));
        chips.push_back(prize.At("chip_count_list").At(ball).AsLong());
        starts.push_back(start);
        ends.push_back(end);
    }
}

}  // namespace

REEF_REPLY("game_get_pinball_info", MsgBallinkoInfo);
REEF_REPLY("game_get_pinball_path", MsgBallinkoReward);
REEF_REPLY("game_pinball_v1_buy_result", MsgBallinkoProBuyResult);
REEF_RECORD(MsgBallinkoProInfo);
REEF_RECORD(MsgBallinkoProReward);

void MsgBallinkoInfo::Describe(Keys<MsgBallinkoInfo>& k) {
    DescribeState(k);
    k.Required("bucket_list", REEF_FIELD(bucketPool));
}

void MsgBallinkoProInfo::Describe(Keys<MsgBallinkoProInfo>& k) {
    DescribeState(k);
    DescribeGauges(k);
    REEF_OPTIONAL(isReconnect, remain_buy_count);
    k.Optional("bucket_list", REEF_FIELD(bucketPool));
    k.Optional("max_collision_a", REEF_FIELD(ballAMaxHit));
    k.Optional("max_collision_b", REEF_FIELD(ballBMaxHit));
    k.Optional("max_collision_c", REEF_FIELD(ballCMaxHit));
    k.Optional("reward_c", REEF_FIELD(rewardC));
    k.Computed(REEF_FIELD(rewardA));
    k.Computed(REEF_FIELD(rewardB));
    // The server sends lists under these two keys, but the state keeps one prize per gauge. The
    // fields are therefore computed here and not mapped to their keys.
    k.Then([](MsgBallinkoProInfo& msg, const Json& result) {
        msg.rewardA = LastPrize(result.Get("reward_a"));
        msg.rewardB = LastPrize(result.Get("reward_b"));
    });
}

void MsgBallinkoReward::Describe(Keys<MsgBallinkoReward>& k) {
    REEF_OPTIONAL(gameId, code);
    k.Optional("total_chip_count", REEF_FIELD(totalChip));
    k.Optional("chip_count", REEF_FIELD(chipNum));
    k.Optional("b_pos", REEF_FIELD(startPos));
    // s_pos is where the ball ends, not where it starts; the start comes from b_pos.
    k.Optional("s_pos", REEF_FIELD(endPos));
    k.Optional("remain_count", REEF_FIELD(ballNum));
    k.Optional("path", REEF_FIELD(path), ReadTrack);
}

void MsgBallinkoProReward::Describe(Keys<MsgBallinkoProReward>& k) {
    k.Base<MsgBallinkoReward>();
    DescribeGauges(k);
    // Unlike in the Pro state, the whole list of prizes is kept. Whether the optional holds a
    // value later tells the handler that gauge A was filled.
    k.Optional("reward_a", REEF_FIELD(rewardA), ReadPrizes);
    k.Optional("reward_b", REEF_FIELD(rewardB), ReadPrizes);
    // Has to follow the keys above, which lie beside reward_c and not inside it. From here on the
    // object in reward_c is the one being read, and ReadBigPrize receives it.
    k.InOptional("reward_c");
    k.Then(ReadBigPrize);
    k.Computed(REEF_FIELD(ballCPath));
    k.Computed(REEF_FIELD(ballCReward));
    k.Computed(REEF_FIELD(ballCStart));
    k.Computed(REEF_FIELD(ballCEnd));
}

void MsgBallinkoProBuyResult::Describe(Keys<MsgBallinkoProBuyResult>& k) {
    REEF_OPTIONAL(gameId, remain_count, remain_buy_count);
}

namespace Handler {

// Copies what both state handlers need. The price, product, game type and remaining purchases are
// left out, so after OnMsgPinBallNoFree they still have their earlier values.
static void TakeProBoard(const MsgBallinkoProInfo& msg) {
    Ballinko::ballinkoType = Ballinko::BallinkoType::Pro;
    Ballinko::ballNumPro = msg.ballNum;
    Ballinko::chipNumPro = msg.chipNum;
    Ballinko::bucketsPro = msg.bucketPool;
    Ballinko::rewardA = msg.rewardA;
    Ballinko::rewardB = msg.rewardB;
    Ballinko::rewardC = msg.rewardC;
    Ballinko::ballAHit = msg.ballAHit;
    Ballinko::ballBHit = msg.ballBHit;
    Ballinko::ballCHit = msg.ballCHit;
    Ballinko::ballAMaxHit = msg.ballAMaxHit;
    Ballinko::ballBMaxHit = msg.ballBMaxHit;
    Ballinko::ballCMaxHit = msg.ballCMaxHit;
}

void OnMsgPinBallInfoPro(const MsgBallinkoProInfo& msg) {
    TakeProBoard(msg);
    Ballinko::remain_buy_count = msg.remain_buy_count;
    Ballinko::gameTypePro = msg.gameType;
    Ballinko::proPrice = msg.price;
    Ballinko::proProductId = msg.product_id.value_or("");

    const bool hasBalls = msg.ballNum > 0;
    // Marks a reconnect that finds no balls left; with balls in hand the flag is cleared.
    Ballinko::isSocketReconnect = msg.isReconnect && !hasBalls;
    // The offer comes first: 5 balls in the paid game with is_buy_exchange trigger SHOW_PRO, even
    // on a reconnect. Other states with balls, and a reconnect with 0 balls, trigger SHOW. With 0
    // balls and no reconnect the state is stored but nothing is shown.
    if (hasBalls && msg.gameType == Ballinko::kPaidGame && msg.is_buy_exchange) {
        EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_PRO);
    } else if (hasBalls || msg.isReconnect) {
        EventCenter::Trigger(Events::EVT_BALLINKO_SHOW, {"Pro"});
    }
}

void OnMsgPinBallNoFree(const MsgBallinkoProInfo& msg) {
    TakeProBoard(msg);
    EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_NOFREE);
}

void OnMsgPinBallRewardPro(const MsgBallinkoProReward& msg) {
    // A refused shot leaves the Ballinko state as it was and starts no ball.
    if (msg.code != 0) return;
    Ballinko::beginBucketPro = msg.startPos;
    Ballinko::endBucketPro = msg.endPos;
    Ballinko::ballNumPro = msg.ballNum;
    Ballinko::chipNumPro = msg.totalChip;
    Ballinko::rewardChipPro = msg.chipNum;
    // A shot without the big prize must empty these lists, or the extra balls of an earlier shot
    // would remain in them.
    Ballinko::ballCPath = msg.ballCPath.value_or(std::vector<std::string>{});
    Ballinko::ballCReward = msg.ballCReward.value_or(std::vector<int64_t>{});
    Ballinko::ballCStart = msg.ballCStart.value_or(std::vector<int>{});
    Ballinko::ballCEnd = msg.ballCEnd.value_or(std::vector<int>{});
    Ballinko::isRewardA = msg.rewardA.has_value();
    Ballinko::isRewardB = msg.rewardB.has_value();
    // The item lists are replaced only when their gauge was filled and otherwise keep older
    // prizes, so isRewardA and isRewardB have to be checked before the lists are used.
    if (msg.rewardA) Ballinko::itemListA = *msg.rewardA;
    if (msg.rewardB) Ballinko::itemListB = *msg.rewardB;
    // The record goes along because it holds more than was copied, such as the gauge counts after
    // this shot.
    EventCenter::Trigger(Events::EVT_BALLINKO_START, {msg});
}

REEF_EXPOSE(Handler, s) { REEF_FUNCTIONS(OnMsgPinBallInfoPro, OnMsgPinBallNoFree, OnMsgPinBallRewardPro); }

}  // namespace Handler
}  // namespace reef
