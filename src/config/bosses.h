#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/row.h"

namespace reef::Config {

/// A stretch of a show, written "begin_end_speed".
struct RecordRound {
    float BeginTime = 0;
    float EndTime = 0;
    double Speed = 0;

    float RoundLength() const { return EndTime - BeginTime; }
    std::string ToString() const;
    bool operator==(const RecordRound&) const = default;

    static void Describe(Members<RecordRound>& m);
};

/// Timings (seconds) and templates of a boss's death show (ct_boss_base_effect).
struct ConfigBossEffect {
    int fishId = 0;
    float roundTime = 0;
    float extendRoundTime = 0;
    float explodeTime = 0;
    float extendExplodeTime = 0;
    float explodeFishDieDelayTime = 0;
    float extendExplodeFishDieDelayTime = 0;
    std::string effectPrefab;
    std::string explodePrefab;
    std::string carrierPrefab;
    std::string carrierBallPrefab;
    std::string extendEffectPrefab;
    std::string screenEdgeEffect;
    std::vector<int> dropItemId;

    static void Describe(Columns<ConfigBossEffect>& c);
};

/// The stretches of a boss's show to play, by number of rounds (ct_recording).
struct Recording {
    int fish_id = 0;
    RecordRound defaultTime;
    std::vector<RecordRound> time3;
    std::vector<RecordRound> time4;
    std::vector<RecordRound> time5;
    std::vector<RecordRound> time6;
    std::vector<RecordRound> time7;
    std::vector<RecordRound> time8;
    std::vector<RecordRound> time9;
    std::vector<RecordRound> time10;

    static void Describe(Columns<Recording>& c);
};

/// A rank reward of the world boss (ct_big_monster_ranking).
struct BigMonsterReward {
    int rank = 0;
    int reward_type_1 = 0;
    std::string reward_icon_1;
    int reward_number_1 = 0;
    int reward_type_2 = 0;
    std::string reward_icon_2;
    int reward_number_2 = 0;
    int reward_type_3 = 0;
    std::string reward_icon_3;
    int reward_number_3 = 0;

    static void Describe(Columns<BigMonsterReward>& c);
};

Row<ConfigBossEffect> GetConfigBossEffect(int fishId);
Row<BigMonsterReward> GetBigMonsterReward(int rank);

Row<Recording> GetRecording(int fishId);
bool HasRecordingFishBoss(int bossId);
/// The boss's list for that round number, or else its default round; empty without a recording.
std::vector<RecordRound> GetRecordRounds(int fishId, int round);
/// Replaces the list of round 3 to 10 until the next load. Fails for any other round or an unknown boss.
void RuntimeSaveRecordingData(int bossId, int round, std::string_view text);

RecordRound ParseRecordRound(std::string_view text);
/// Rounds joined by "|".
std::vector<RecordRound> ParseRecrodRounds(std::string_view text);

}  // namespace reef::Config
