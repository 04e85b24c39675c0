/*
 * Most requests here are steps of a skill and pass through SendSkill, which gives them one shape:
 * a step name, a skill id and the step's own data. A weapon's steps, such as fire, hit and
 * explode, are separate calls, and the caller must make them in order. Skill ids come from the
 * caller, from a constant or from Sources; when Sources has none, nothing is sent. Boss and
 * ranking requests are no skill steps and build their messages directly.
 */
#include "net/requests/skills.h"

#include "engine/text/strings.h"
#include "net/net_sender.h"
#include "net/requests/sources.h"

namespace reef::NetSender {
namespace {

constexpr int kLockSkill = 5101;
constexpr int kFurySkill = 5104;
constexpr int kPalmStrikeSkill = 5121;

// Step and skill id are set first, then the pairs of the step. Without a seat argument the message
// acts for the player's own seat, so callers that may act for a hosted robot must pass one.
void SendSkill(std::string_view step, int skillId, Params pairs, int seatId = kOwnSeat) {
    JObjectWrapper request = WrapTableMsg("table_call", "skill", seatId);
    Send(request.SetParam({{"subAction", step}, {"skillId", skillId}}).SetParam(pairs));
}

}  // namespace

void UseSkill(int skillId, int useDiamonds) { SendSkill("use", skillId, {{"useDmd", useDiamonds}}); }

void LockFish(int fishId) {
    const std::optional<bool> fury = Sources::IsSkillFury();
    // The test asks whether the value exists, not whether it is true: no play sends nothing, false
    // sends 5101 and true sends 5104.
    if (fury) SendSkill("fish", *fury ? kFurySkill : kLockSkill, {{"fId", fishId}});
}

void LaserFire(float x, float y) {
    // The skill id is read again for each shot and each hit, so both follow the player's current
    // laser.
    if (const auto skillId = Sources::LaserSkillId()) SendSkill("shot", *skillId, {{"loc", Json::Array({x, y})}});
}

void LaserHitFish(int fishId) {
    if (const auto skillId = Sources::LaserSkillId()) SendSkill("penetrate", *skillId, {{"fId", fishId}});
}

// Takes no seat and so fires for the player's own, whereas NbombExplode names the seat.
void NbombFire(int skillId, float x, float y) { SendSkill("shot", skillId, {{"loc", Json::Array({x, y})}}); }

void NbombExplode(int skillId, const std::vector<int>& fishIds, int seatId) {
    SendSkill("explode", skillId, {{"catched", Json::ArrayOf(fishIds)}}, seatId);
}

// The same drill fish id goes with the shot, the hits and the explosion, and ties the three steps
// to one drill.
void DrillFire(float x, float y, int drillFishId, int skillId, int seatId) {
    SendSkill("drill_fire", skillId, {{"drill_fishId", drillFishId}, {"loc", Json::Array({x, y})}}, seatId);
}

void DrillHit(int fishId, int drillFishId, int skillId, int seatId) {
    SendSkill("drill_hit", skillId, {{"fId", fishId}, {"drill_fishId", drillFishId}}, seatId);
}

void DrillExplode(const std::vector<int>& fishIds, float x, float y, int drillFishId, int skillId, int seatId) {
    SendSkill("drill_explode", skillId,
              {{"drill_fishId", drillFishId}, {"fIds", Json::ArrayOf(fishIds)}, {"loc", Json::Array({x, y})}}, seatId);
}

// Goes under table_call2 with an action of its own instead of as a skill step, which is why the
// skill id is not used.
void SbombLocs(const std::vector<int>& points, int /*skillId*/, int seatId) {
    Send(WrapTableMsg("table_call2", "sbomb_locs", seatId).SetParam("locs", Json::ArrayOf(points)));
}

void SbombExplode(const std::vector<int>& fishIds, int pointIndex, int skillId, int seatId) {
    // Here "loc" is a single index, not the x and y pair that the other steps send under that key.
    SendSkill("sbomb_burst", skillId, {{"fIds", Json::ArrayOf(fishIds)}, {"loc", pointIndex}}, seatId);
}

void DrammerFire(const std::vector<int>& fishIds, int skillId, int seatId) {
    SendSkill("drammer_fire", skillId, {{"fIds", Json::ArrayOf(fishIds)}}, seatId);
}

void RuLaiShenZhangFire(const std::vector<int>& fishIds, int seatId) {
    SendSkill("rulaishenzhang_fire", kPalmStrikeSkill, {{"fIds", Json::ArrayOf(fishIds)}}, seatId);
}

void BossExplode(int fishId, const std::vector<int>& fishIds, float roundTime, int seatId) {
    Send(WrapTableMsg("table_call", "boss_round_show", seatId)
             .SetParam({{"fishId", fishId}, {"fIds", Json::ArrayOf(fishIds)}, {"effect_interval", roundTime}}));
}

void PloenixExplode(int fishId, const std::vector<int>& fishIds, int seatId) {
    Send(WrapTableMsg("table_call", "fire_phoenix_dead", seatId)
             .SetParam({{"fishId", fishId}, {"fIds", Json::ArrayOf(fishIds)}}));
}

void RequestHistoryRankingInfo(std::string_view date) { SendFishMsg("game", "big_nian_rank_info", {{"dtStr", date}}); }

void RequestMonsterIntro() { SendFishMsg("game", "get_bigNianInfo"); }

void RequestMonsterReward(std::string_view rewardType) {
    // The version is stored as text but sent as a number: "12" goes out as 12, while "abc" yields
    // no value and stops the request.
    const std::optional<int> version = Strings::TryParseInt(Sources::BigNianVersion());
    if (version)
        SendFishMsg("game", "server_big_nian_get_reward", {{"rewardType", rewardType}, {"bigNianVersion", *version}});
}

}  // namespace reef::NetSender
