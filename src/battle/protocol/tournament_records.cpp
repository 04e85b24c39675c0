/*
 * Describes the tournament replies from the countdown to the reward, and the lobby's schedule.
 * Rows of the running ranks and of the final standings have numbered keys, so there the number
 * decides which field is filled. The reward and the schedule need more than a mapping: one turns
 * prize names into items and hands them on for crediting, the other turns a list of rooms into a
 * map.
 */
#include "battle/protocol/tournament_records.h"

#include "config/item_id.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

// The currencies have fixed item ids and must be caught before RewardName::Split, which gets each
// other name. GiftsByName takes this function as a template argument, so it has to be known at
// compile time.
int PrizeItem(std::string_view name) {
    if (name == "chip") return ItemId::kGold;
    if (name == "dmd") return ItemId::kDiamond;
    return RewardName::Split(name);
}

OrderedMap<int, MsgLobbyMatchInfoData> ReadSchedule(const Json& array) {
    OrderedMap<int, MsgLobbyMatchInfoData> rooms;
    for (const auto& room : ReadValue<std::vector<MsgLobbyMatchInfoData>>(array)) {
        // emplace keeps the first entry and reports false for a repeated id, so a second room 7
        // ends in Fail instead of being dropped silently.
        if (!rooms.emplace(room.rid, room).second) Fail("the tournament schedule lists room {} twice", room.rid);
    }
    return rooms;
}

}  // namespace

REEF_REPLY("cmTbMatch_countDownStart", MsgRoomTournamentCountDownStart);
REEF_REPLY("cmTbMatch_countDownEnd", MsgRoomTournamentCountDownEnd);
REEF_REPLY("cmTbMatch_start", MsgRoomTournamentStart);
REEF_REPLY("cmTbMatch_score", MsgRoomTournamentScore);
REEF_REPLY("cmTbMatch_rank", MsgRoomTournamentRank);
REEF_REPLY("cmTbMatch_end", MsgRoomTournamentEnd);
REEF_REPLY("cmTbMatch_reward", MsgRoomTournamentReward);
// Two names that are easily confused: "cmtbMatch_info" is the tournament at one table,
// "cmtb_match_info" the schedule for the lobby. Both have a small "tb", unlike the commands above.
REEF_REPLY("cmtbMatch_info", MsgRoomMatchInfo);
REEF_REPLY("cmtb_match_info", MsgLobbyMatchInfo);

void MsgRoomTournamentCountDownStart::Describe(Keys<MsgRoomTournamentCountDownStart>& k) {
    REEF_OPTIONAL(matchConfId, seconds);
}

void MsgRoomTournamentCountDownEnd::Describe(Keys<MsgRoomTournamentCountDownEnd>& k) { REEF_OPTIONAL(gameId, seconds); }

void MsgRoomTournamentStart::Describe(Keys<MsgRoomTournamentStart>& k) { REEF_OPTIONAL(gameId, timeLong, matchId); }

void MsgRoomTournamentScore::Describe(Keys<MsgRoomTournamentScore>& k) { REEF_OPTIONAL(gameId, userId, rank, score); }

void MsgRoomTournamentRank::UpdateRMRank::Describe(Keys<UpdateRMRank>& k) {
    // A row that holds 2, 5 and 300 under these keys gives index 2, rank 5 and score 300.
    k.Required("0", REEF_FIELD(index));
    k.Required("1", REEF_FIELD(rank));
    k.Required("2", REEF_FIELD(score));
}

void MsgRoomTournamentRank::Describe(Keys<MsgRoomTournamentRank>& k) {
    REEF_OPTIONAL(gameId, len, loc);
    k.Required("ranks", REEF_FIELD(rankList));
}

void RMRankData::Describe(Keys<RMRankData>& k) {
    // Here rank comes first, where the running update has its index, so the two row types cannot
    // stand in for each other.
    k.Required("0", REEF_FIELD(rank));
    k.Required("1", REEF_FIELD(id));
    k.Required("2", REEF_FIELD(score));
    k.Required("3", REEF_FIELD(myId));
}

void MsgRoomTournamentEnd::Describe(Keys<MsgRoomTournamentEnd>& k) {
    REEF_OPTIONAL(gameId, score, tableRank, rank, nextTime);
    REEF_REQUIRED(rankList);
}

void MsgRoomTournamentReward::Describe(Keys<MsgRoomTournamentReward>& k) {
    REEF_OPTIONAL(gameId, userId, code);
    // Stays ahead of the step below, which hands on this very list and needs the gifts to be in
    // it.
    k.Optional("rw", REEF_FIELD(msgGiftItems), Rewards::GiftsByName<PrizeItem>);
    // Only a reward granted to us is credited: a refused one, or another seat's, must not reach our wallet.
    k.Then(
        [](MsgRoomTournamentReward& msg, const Json& result) { Rewards::CreditIfGranted(msg.msgGiftItems, result); });
}

void MsgRoomMatchInfo::Describe(Keys<MsgRoomMatchInfo>& k) {
    REEF_OPTIONAL(matchConfId, state, timerLeft, matchId, tableRkList);
}

void MsgLobbyMatchInfoData::Describe(Keys<MsgLobbyMatchInfoData>& k) { REEF_OPTIONAL(rid, start, end); }

void MsgLobbyMatchInfo::Describe(Keys<MsgLobbyMatchInfo>& k) {
    REEF_OPTIONAL(isRtMatchOpen, bigPrizeTask);
    k.Optional("info", REEF_FIELD(info), ReadSchedule);
}

}  // namespace reef
