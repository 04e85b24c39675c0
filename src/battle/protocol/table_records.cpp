/*
 * Turns the JSON replies about a table into message structs, each registered under its command
 * name and read through a Describe that lists its keys. A player in the snapshot and one who sits
 * down later both go through DescribeSeat, so a key added there reaches both. Where a plain read
 * by key is not enough, a Then step works on the raw JSON, and the field it fills is listed with
 * Computed.
 */
#include "battle/protocol/table_records.h"

#include "engine/text/strings.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

using Player = MsgTableInfo::Player;

/// "newBattery" is {skin id: level}; only its first member counts.
template <class T>
void ReadSkin(T& player, const Json& battery) {
    // {"3": 2} gives crgId 3 and crgLevel 2. An empty battery returns before the assignments, so a
    // crgId that LatePlayer took from its own key is not wiped.
    const auto skins = battery.Members();
    if (skins.empty()) return;
    player.crgId = Strings::ParseInt(skins.front().key);
    player.crgLevel = skins.front().value.AsInt();
}

/// The keys that a snapshot's player and one who sits down later share.
template <class T>
void DescribeSeat(Keys<T>& k) {
    REEF_OPTIONAL(uid, sid, nm, uLv, gLv, gLvNow, chip, dmd, bkrpt, charm, sex, vipLv, purl, dressWing, inviter_id,
                  leftBullet, score, dailyTask);
    k.Optional("rareGunLevelInfo", REEF_FIELD(rareGunDict));
    k.Computed(REEF_FIELD(crgId));
    k.Computed(REEF_FIELD(crgLevel));
    // The skin step looks inside "newBattery", and In("") goes back to the player itself. Without
    // that, the keys which callers add after DescribeSeat, such as wingInfo, would be looked up in
    // the wrong object.
    k.InOptional("newBattery");
    k.Then(ReadSkin<T>);
    k.In("");
}

// A Player as the "sit" reply spells it: focus starts at 0 instead of -1 and is not read, and
// crgId may come under a key of its own. It adds no fields, so MsgSit can cut it down to a plain
// Player without losing anything.
struct LatePlayer : Player {
    LatePlayer() { focus = 0; }

    static void Describe(Keys<LatePlayer>& k) {
        REEF_OPTIONAL(crgId);
        DescribeSeat(k);
        // Takes just the worn wing and leaves remain_seconds empty. WingInfo's own Describe would
        // not do here, because it requires remain_seconds.
        k.Required("wingInfo", REEF_FIELD(wingInfo), [](const Json& wing) { return WingInfo{{}, wing.Int("dress")}; });
    }
};

}  // namespace

REEF_REPLY("table_info", MsgTableInfo);
REEF_REPLY("sit", MsgSit);
REEF_REPLY("quick_start", MsgQuickStart);
REEF_REPLY("leave", MsgLeave);
REEF_REPLY("lvup", MsgLevelUp);
REEF_REPLY("game_fish_sync", MsgFishSync);

void Player::WingInfo::Describe(Keys<WingInfo>& k) {
    REEF_REQUIRED(remain_seconds);
    REEF_OPTIONAL(dress);
}

void Player::Describe(Keys<Player>& k) {
    DescribeSeat(k);
    REEF_REQUIRED(wingInfo);
    REEF_OPTIONAL(focus);
}

void MsgTableInfo::GunUp::Csm::Describe(Keys<Csm>& k) { REEF_OPTIONAL(dmd); }

void MsgTableInfo::GunUp::Prst::Describe(Keys<Prst>& k) { REEF_OPTIONAL(chip); }

void MsgTableInfo::GunUp::Describe(Keys<GunUp>& k) { REEF_OPTIONAL(gLv, csm, prst); }

void MsgTableInfo::Group::Describe(Keys<Group>& k) {
    REEF_OPTIONAL(grpId, enT, fishesStartId);
    REEF_REQUIRED(died);
}

void MsgTableInfo::GoldenPigInfo::Describe(Keys<GoldenPigInfo>& k) {
    REEF_OPTIONAL(goldenPigState);
    REEF_REQUIRED(goldenPigLotteryPool);
}

void MsgTableInfo::NewUserMissionInfo::Describe(Keys<NewUserMissionInfo>& k) {
    REEF_OPTIONAL(missionId, progress, isFinish, isRewarded);
}

void MsgTableInfo::CTTableMatch::RankData::Describe(Keys<RankData>& k) { REEF_OPTIONAL(sid, sc); }

void MsgTableInfo::CTTableMatch::Describe(Keys<CTTableMatch>& k) {
    REEF_OPTIONAL(state, matchConfId, matchId, timerLeft, tableRkList);
}

void MsgTableInfo::Describe(Keys<MsgTableInfo>& k) {
    REEF_OPTIONAL(gameId, roomId, tableId, seatId, seatNum, minGunLevel, isMatch, isRtMatch, matchType, tStartTime,
                  nowServerTime, frozen, frozenTime, lotteryFishNum, lotteryPool, allMiniGameSids);
    // The value goes through Int before it is widened, so the float holds whole seconds.
    k.Then([](MsgTableInfo& msg, const Json& result) {
        msg.frozenSeconds = static_cast<float>(result.Int("frozenSeconds"));
    });
    k.Computed(REEF_FIELD(frozenSeconds));
    k.Optional("is_new_user", REEF_FIELD(isNewbiePlayer));
    k.Optional("fire_count", REEF_FIELD(fireCount));
    REEF_REQUIRED(players, gunUp, groups);
    REEF_OPTIONAL(bigNianOpen, bigNianStat, bigNianLeftTs, bigNianVersion, bigNianHp, stageHpInfo, goldenPigInfo,
                  dragonKingPunishChips, isUnionRooms, mbPrmtTs, isNewUserGuideFinish, activity_icon_show);
    k.Optional("new_user_task_info", REEF_FIELD(newUserMissionInfo));
    // Anything but an object under this key leaves cmTBMatch unset instead of being read as a
    // tournament. Mind the spelling: the key has "Tb", the field "TB".
    k.Then([](MsgTableInfo& msg, const Json& result) {
        const Json match = result.Get("cmTbMatch");
        if (match.IsObject()) msg.cmTBMatch = ReadValue<Shared<CTTableMatch>>(match);
    });
    k.Computed(REEF_FIELD(cmTBMatch));
}

void MsgSit::Describe(Keys<MsgSit>& k) {
    REEF_OPTIONAL(gameId);
    k.Required("info", REEF_FIELD(player), [](const Json& info) -> Player { return ReadValue<LatePlayer>(info); });
}

void MsgQuickStart::Describe(Keys<MsgQuickStart>& k) {
    REEF_OPTIONAL(reason);
    // Reading stops here on any other reason, and roomId, tableId and seatId keep their zeros. So
    // the reason has to be described before this line and the seat's keys after it.
    k.StopUnlessZero(REEF_FIELD(reason));
    REEF_OPTIONAL(roomId, tableId, seatId);
}

void MsgLeave::Describe(Keys<MsgLeave>& k) { REEF_OPTIONAL(gameId, userId, seatId, isForce); }

void MsgLevelUp::Gain::Describe(Keys<Gain>& k) {
    REEF_OPTIONAL(chip, dmd);
    // The two currencies have fields of their own; each other member is an item, with its id taken
    // from the name. {"chip": 500, "dmd": 5} leaves items empty. Should two names give the same
    // id, the later count replaces the earlier one.
    k.Then([](Gain& gain, const Json& object) {
        for (const auto& [name, count] : object.Members()) {
            if (name != "chip" && name != "dmd") gain.items[RewardName::Split(name)] = count.AsInt();
        }
    });
    k.Computed(REEF_FIELD(items));
}

void MsgLevelUp::Describe(Keys<MsgLevelUp>& k) { REEF_OPTIONAL(gameId, userId, uLv, gain); }

// Group is the snapshot's own type, so a change to its keys changes this reply as well.
void MsgFishSync::Describe(Keys<MsgFishSync>& k) {
    REEF_OPTIONAL(nowServerTime, frozenTime);
    REEF_REQUIRED(groups);
}

}  // namespace reef
