/*
 * Keeps the player's real-name certification state in one shared instance, which `Global` and the
 * scripts read. The state comes from three sources: certification data, a login limit code, and
 * the hall's game data. The first two both set `verified`, `is_adult` and `last_valid_conclusion`,
 * so the later call wins.
 */
#include "platform/certification/certificate.h"

#include "core/global.h"
#include "engine/text/date_time.h"
#include "player/records/game_data.h"

namespace reef {
namespace {

enum LimitCode { kNoLimit = 0, kMinorOutOfHours = 30004, kMinorOutOfTime = 30005, kCertificationIncomplete = 30006 };

}  // namespace

Certificate Certificate::inst;

bool Global::verified() { return Certificate::inst.verified; }
// Returned by reference, so a write through `Global` changes the instance itself.
int& Global::nextCheckTime() { return Certificate::inst.nextCheckTime; }
int& Global::checkInterval() { return Certificate::inst.checkInterval; }

REEF_EXPOSE(Certificate, s) {
    s.Property(
        "inst", +[] { return &Certificate::inst; });
    s.Variable("leftTime", &Certificate::leftTime);
    s.Variable("bindNumberleftTime", &Certificate::bindNumberleftTime);
    s.Variable("new_certification", &Certificate::new_certification);
    s.Variable("certificationNew", &Certificate::certificationNew);
    s.Function("CountdownText", &CertificationCountdownText);
}

void Certificate::Describe(Members<Certificate>& m) {
    REEF_FIELDS(Certificate, login_limited_code, isNeedBindNumber, isBindPhone, disableGuestAccount);
    // Scripts know `verified` under the name "isCertification".
    m.Field("isCertification", &Certificate::verified);
    m.Property("isAudit", &Certificate::isAudit);
    m.Property("certificationComplete", &Certificate::certificationComplete);
    m.Method("SetCertificationData", &Certificate::SetCertificationData);
}

void Certificate::SetCertificationData(bool isVerified, bool isAudit, int lastValidConclusion, int disableGuest) {
    bindNumberleftTime = 0;
    verified = isVerified;
    // Here `isAudit` is the parameter, which hides the method of that name.
    is_adult = isAudit;
    last_valid_conclusion = lastValidConclusion;
    disableGuestAccount = disableGuest > 0;
}

void Certificate::SetCertificationInfo(int code, const std::string&) {
    login_limited_code = code;
    // Code 0 gives an adult, verified. 30004 and 30005 give a minor who is still verified. 30006
    // counts as a verified adult but marks the conclusion incomplete. An unknown code leaves both
    // flags false.
    is_adult = code == kNoLimit || code == kCertificationIncomplete;
    verified = is_adult || code == kMinorOutOfHours || code == kMinorOutOfTime;
    last_valid_conclusion = code == kCertificationIncomplete ? kIncomplete : 0;
}

void Certificate::SetGameData(const MsgGameData& data) {
    // Data from outside the hall must not touch these flags. A flag is on for exactly 1; other
    // values turn it off.
    if (!data.IsHall()) return;
    isNeedBindNumber = data.gdata.openUserUpgrade == 1;
    login_auth_tip = data.gdata.login_auth_tip == 1;
    recharge_auth_tip = data.gdata.recharge_auth_tip == 1;
    game_adult = data.gdata.game_adult == 1;
    new_certification = data.gdata.new_certification == 1;
}

std::string CertificationCountdownText(int64_t seconds) {
    // 200000 seconds give "2天", the rest being dropped. Exactly one day is not above the limit and
    // shows as "24时00:00".
    if (seconds > kSecondsPerDay) return fmt::format("{}天", seconds / kSecondsPerDay);
    if (seconds < 0) seconds = 0;
    const int64_t hours = seconds / kSecondsPerHour;
    // The hour part appears only when it is not zero: 3725 seconds give "01时02:05", and 59 give
    // "00:59".
    return (hours != 0 ? fmt::format("{:02}时", hours) : "") +
           fmt::format("{:02}:{:02}", seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace reef
