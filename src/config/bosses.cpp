#include "config/bosses.h"

#include <array>

#include "config/store.h"
#include "engine/base/members.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"

namespace reef::Config {
namespace {

constexpr int kFirstListedRound = 3;
constexpr std::array kRoundLists = {&Recording::time3, &Recording::time4, &Recording::time5, &Recording::time6,
                                    &Recording::time7, &Recording::time8, &Recording::time9, &Recording::time10};

/// Null for a round number without a list of its own.
std::vector<RecordRound>* ListOf(Recording& recording, int round) {
    if (round < kFirstListedRound || round >= kFirstListedRound + std::ssize(kRoundLists)) return nullptr;
    return &(recording.*kRoundLists[round - kFirstListedRound]);
}

}  // namespace

std::string RecordRound::ToString() const { return Format("{0}_{1}_{2}", BeginTime, EndTime, Speed); }

void RecordRound::Describe(Members<RecordRound>& m) {
    m.Field("BeginTime", &RecordRound::BeginTime);
    m.Field("EndTime", &RecordRound::EndTime);
    m.Field("Speed", &RecordRound::Speed);
    m.Property("RoundLength", &RecordRound::RoundLength);
}

void ConfigBossEffect::Describe(Columns<ConfigBossEffect>& c) {
    c.Key("fishId", &ConfigBossEffect::fishId);
    c.Column("roundTime", &ConfigBossEffect::roundTime);
    c.Column("extendRoundTime", &ConfigBossEffect::extendRoundTime);
    c.Column("explodeTime", &ConfigBossEffect::explodeTime);
    c.Column("extendExplodeTime", &ConfigBossEffect::extendExplodeTime);
    c.Column("explodeFishDieDelayTime", &ConfigBossEffect::explodeFishDieDelayTime);
    c.Column("extendExplodeFishDieDelayTime", &ConfigBossEffect::extendExplodeFishDieDelayTime);
    c.Column("effectPrefab", &ConfigBossEffect::effectPrefab);
    c.Column("explodePrefab", &ConfigBossEffect::explodePrefab);
    c.Column("carrierPrefab", &ConfigBossEffect::carrierPrefab);
    c.Column("carrierBallPrefab", &ConfigBossEffect::carrierBallPrefab);
    c.Column("extendEffectPrefab", &ConfigBossEffect::extendEffectPrefab);
    c.Column("screenEdgeEffect", &ConfigBossEffect::screenEdgeEffect);
    c.Column("dropItemId", &ConfigBossEffect::dropItemId, "dropItemId", Cell::StrictInts);
}

void Recording::Describe(Columns<Recording>& c) {
    c.Key("fish_id", &Recording::fish_id);
    c.Column("defaultTime", &Recording::defaultTime, "default", ParseRecordRound);
    c.Column("time3", &Recording::time3, "time3", ParseRecrodRounds);
    c.Column("time4", &Recording::time4, "time4", ParseRecrodRounds);
    c.Column("time5", &Recording::time5, "time5", ParseRecrodRounds);
    c.Column("time6", &Recording::time6, "time6", ParseRecrodRounds);
    c.Column("time7", &Recording::time7, "time7", ParseRecrodRounds);
    c.Column("time8", &Recording::time8, "time8", ParseRecrodRounds);
    c.Column("time9", &Recording::time9, "time9", ParseRecrodRounds);
    c.Column("time10", &Recording::time10, "time10", ParseRecrodRounds);
}

void BigMonsterReward::Describe(Columns<BigMonsterReward>& c) {
    c.Key("rank", &BigMonsterReward::rank);
    c.Column("reward_type_1", &BigMonsterReward::reward_type_1);
    c.Column("reward_icon_1", &BigMonsterReward::reward_icon_1);
    c.Column("reward_number_1", &BigMonsterReward::reward_number_1);
    c.Column("reward_type_2", &BigMonsterReward::reward_type_2);
    c.Column("reward_icon_2", &BigMonsterReward::reward_icon_2);
    c.Column("reward_number_2", &BigMonsterReward::reward_number_2);
    c.Column("reward_type_3", &BigMonsterReward::reward_type_3);
    c.Column("reward_icon_3", &BigMonsterReward::reward_icon_3);
    c.Column("reward_number_3", &BigMonsterReward::reward_number_3);
}

Row<ConfigBossEffect> GetConfigBossEffect(int fishId) { return inst.configBossEffectDic.Find(fishId); }

Row<BigMonsterReward> GetBigMonsterReward(int rank) { return inst.bigMonsterRewards.Find(rank); }

Row<Recording> GetRecording(int fishId) { return inst.Recordings.Find(fishId); }

bool HasRecordingFishBoss(int bossId) { return GetRecording(bossId) != nullptr; }

std::vector<RecordRound> GetRecordRounds(int fishId, int round) {
    const auto recording = inst.Recordings.Find(fishId);
    if (!recording) return {};
    const auto* list = ListOf(*recording, round);
    return list && !list->empty() ? *list : std::vector{recording->defaultTime};
}

void RuntimeSaveRecordingData(int bossId, int round, std::string_view text) {
    const auto recording = inst.Recordings.Find(bossId);
    if (!recording) Fail("{}", bossId);
    auto* list = ListOf(*recording, round);
    if (!list) Fail("{}", round);
    *list = ParseRecrodRounds(text);
}

RecordRound ParseRecordRound(std::string_view text) {
    if (text.empty()) Fail("Recording round content is empty.");
    std::vector<float> values;
    for (const auto& part : Strings::Tokens(text, "_")) values.push_back(Strings::ParseFloat(part));
    if (values.size() != 3) Fail("Recording round content is invalid : {}", text);
    return {values[0], values[1], values[2]};
}

std::vector<RecordRound> ParseRecrodRounds(std::string_view text) {
    std::vector<RecordRound> rounds;
    for (const auto& part : Strings::Tokens(text, "|")) rounds.push_back(ParseRecordRound(part));
    return rounds;
}

REEF_EXPOSE(Config, s) {
    s.Function("GetConfigBossEffect", &GetConfigBossEffect);
    s.Function("GetBigMonsterReward", &GetBigMonsterReward);
    s.Function("GetRecording", &GetRecording);
    s.Function("HasRecordingFishBoss", &HasRecordingFishBoss);
    s.Function("GetRecordRounds", &GetRecordRounds);
    s.Function("RuntimeSaveRecordingData", &RuntimeSaveRecordingData);
    s.Function("ParseRecordRound", &ParseRecordRound);
    s.Function("ParseRecrodRounds", &ParseRecrodRounds);
}

}  // namespace reef::Config
