#pragma once

#include <string>
#include <vector>

#include "net/record.h"

namespace reef {

// The phases of a boss's appearance and of a tide. The key alone is the message.

/// "boss_warning"
struct MsgBossWarning : MsgBase {};

/// "boss_start"
struct MsgBossStart : MsgBase {};

/// "boss_clear"
struct MsgBossClear : MsgBase {};

/// "tide_warning"
struct MsgTideWarning : MsgBase {};

/// "tide_start"
struct MsgTideStart : MsgBase {};

/// "tide_clear"
struct MsgTideClear : MsgBase {};

struct MsgLoonglFishRoar : MsgBase {
    int seatId = 0, gameId = 0;
    std::vector<int> catched;

    static void Describe(Keys<MsgLoonglFishRoar>& k);
};

/// "dragonKing_ballSkillEffect"
struct MsgDragonKingBall : MsgBase {
    int allPunishChipNow = 0;
    std::vector<int> seatsPunishChipList;

    static void Describe(Keys<MsgDragonKingBall>& k);
};

/// "dragonKing_bossEnd"
struct MsgDragonKingEnd : MsgBase {
    int code = 0;

    static void Describe(Keys<MsgDragonKingEnd>& k);
};

/// "shenniu_boss_update": the bull's meter.
struct MsgShenniu : MsgBase {
    int value = 0, type = 0, gameId = 0, maxValue = 0;

    static void Describe(Keys<MsgShenniu>& k);
};

/// "fortune_boss_update": the meter of the god of wealth.
struct MsgFortuneBoss : MsgBase {
    int value = 0, type = 0, level = 0, gameId = 0, maxValue = 0;

    static void Describe(Keys<MsgFortuneBoss>& k);
};

/// "goldenPigInfo"
struct MsgPigBossInfo : MsgBase {
    int goldenPigState = -1;  ///< above 0 while the event runs
    std::vector<std::string> lotteryPool;

    static void Describe(Keys<MsgPigBossInfo>& k);
};

/// "game_co_lottery_pool": the golden pig's pools.
struct MsgGameCoLotteryPool : MsgBase {
    int gameId = 0;
    std::string action;
    std::vector<std::string> lotteryPool;

    static void Describe(Keys<MsgGameCoLotteryPool>& k);
};

/// "game_gold_pig_start"
struct MsgPigBossStart : MsgGameCoLotteryPool {};

struct MsgPigBossLotteryPool : MsgBase {
    int gameId = 0;
    std::string action;
    std::vector<int> lotteryPool;

    static void Describe(Keys<MsgPigBossLotteryPool>& k);
};

/// "game_golden_pig_kill_reward"
struct MsgPigBossKillReward : MsgBase {
    int gameId = 0, seatId = 0, code = 0, scoreDouble = 0;
    std::string action;
    int64_t rewardChip = 0;
    std::vector<int> lotteryList;  ///< the symbols
    std::vector<int64_t> lotteryScore;

    static void Describe(Keys<MsgPigBossKillReward>& k);
};

/// One win of a golden-pig pool.
struct MsgAuPigRecordItemData {
    std::string name, purl;
    int vipLevel = 0;
    int64_t lotteryChip = 0;
    int minGunLv = 0, spoils = 0;
    int64_t fromNow = 0;

    static void Describe(Keys<MsgAuPigRecordItemData>& k);
};

/// "game_get_golden_pig_lottery_record"
struct MsgAuPigBossUpdate : MsgBase {
    MsgAuPigRecordItemData highestRecord;
    std::vector<int64_t> lotteryPool;
    std::vector<MsgAuPigRecordItemData> recordList;

    static void Describe(Keys<MsgAuPigBossUpdate>& k);
};

/// "cmp_rank_competition_drop_info": a fish has dropped props of the ranking competition.
struct MsgCompetitionDrop : MsgBase {
    int Count = 0, FishId = 0;
    std::string Name;  ///< the prop's reward name

    static void Describe(Keys<MsgCompetitionDrop>& k);
};

/// "smallNian_smallNianEnd"
struct MsgSmallNianEnd : MsgBase {
    int gameId = 0, code = 0;

    static void Describe(Keys<MsgSmallNianEnd>& k);
};

/// "specialFish": one that strikes other fish.
struct MsgSpecialFish : MsgBase {
    int seatId = 0, fId = 0;
    std::string fType;
    std::vector<int> struck;
    int chip = 0;

    static void Describe(Keys<MsgSpecialFish>& k);
};

/// "iceDrg_frozen": the ice dragon has frozen a seat.
struct MsgIceDrgFrozen : MsgBase {
    int seatId = 0;

    static void Describe(Keys<MsgIceDrgFrozen>& k);
};

/// "iceDrg_thaw"
struct MsgIceDrgthaw : MsgIceDrgFrozen {};

/// "iceDrg_shlt": a seat has got a shelter.
struct MsgIceDrgShlt : MsgIceDrgFrozen {};

/// "iceDrg_shltrmv"
struct MsgIceDrgShltRmv : MsgIceDrgFrozen {};

/// "iceDrg_piton"
struct MsgIceDrgPiton : MsgBase {
    int ptStartId = 0, num = 0;

    static void Describe(Keys<MsgIceDrgPiton>& k);
};

/// "iceDrg_shot"
struct MsgIceDrgShot : MsgBase {
    int reason = 0, seatId = 0, pitonId = 0, chip = 0;

    static void Describe(Keys<MsgIceDrgShot>& k);
};

}  // namespace reef
