/*
 * Keeps the roles of the platform account and decides when the player should be offered a choice
 * among them. `Parse` rebuilds the list from a reply, sets the prompt flag by the account's age
 * and then announces the update. `IsPrimaryRole` relies on the sorting done there, and `Reset`
 * empties the list again.
 */
#include "platform/login/role_data.h"

#include <algorithm>

#include "core/events/account_events.h"
#include "core/events/event_center.h"
#include "engine/base/log.h"
#include "engine/text/date_time.h"
#include "platform/bridge/account_service.h"
#include "platform/certification/certificate.h"
#include "player/me.h"

namespace reef {

RoleData RoleData::inst;

REEF_EXPOSE(RoleData, s) {
    s.Property(
        "inst", +[] { return &RoleData::inst; });
}

void RoleData::RoleInfo::Describe(Members<RoleInfo>& m) {
    REEF_FIELDS(RoleInfo, userId, name, purl, token, regist_time);
}

void RoleData::Describe(Members<RoleData>& m) {
    REEF_FIELDS(RoleData, popChoiceRole, popChoiceRoleOnce, popAfterDays, createRoleEnable);
    m.Field("RoleList", &RoleData::roleList);
    // Exposes the field `createRoleOpen` itself under the name that C++ code uses for its
    // accessor.
    m.Field("IsExperimentalUser", &RoleData::createRoleOpen);
    m.Property("ShowSwitchRole", &RoleData::ShowSwitchRole);
    m.Method("IsPrimaryRole", &RoleData::IsPrimaryRole);
    m.Method("Reset", &RoleData::Reset);
}

void RoleData::Parse(const std::string& text) {
    roleList.clear();
    const DateTime now = DateTime::Now();
    // The creation time is unknown until the game server has answered.
    DateTime earliest = DateTime::TryParse(Me::createTime).value_or(now);
    // A list that cannot be read is an empty one: the prompt's age rule and the update still follow.
    const auto reply = AccountService::Reply::Lenient(text);
    if (!reply.whole.IsObject()) Log::Warning("The role list is not JSON ({} bytes)", text.size());
    if (const Json roles = reply.result.Get("data"); reply.succeeded && roles.IsArray()) {
        for (const Json& role : roles.Elements()) {
            roleList.push_back({role.Int("user_id"), role.String("name"), role.String("purl"), role.String("token"),
                                role.Long("regist_time")});
            // The registration time is added to a default `DateTime`, which thus serves as the
            // Unix epoch. The oldest role wins over the creation time in `Me` if it is earlier.
            earliest = std::min(earliest, DateTime().AddSeconds(roleList.back().regist_time));
        }
    }
    // Integer division keeps whole days only. An age of 3 days and 23 hours counts as 3, which
    // does not exceed a limit of 3; the prompt is due from the fourth full day.
    const int64_t days = (now.UtcToUnixMs() - earliest.UtcToUnixMs()) / kMsPerSecond / kSecondsPerDay;
    if (popChoiceRole && days > popAfterDays) popChoiceRoleOnce = true;
    // Puts the lowest user id first, which is the role that `IsPrimaryRole` treats as primary.
    std::sort(roleList.begin(), roleList.end(),
              [](const RoleInfo& a, const RoleInfo& b) { return a.userId < b.userId; });
    // Raised last, so that listeners see the sorted list and the final prompt flag.
    EventCenter::Trigger(Events::ROLE_LIST_UPDATE);
}

// With no list loaded, every id counts as primary.
bool RoleData::IsPrimaryRole(int64_t userId) const { return roleList.empty() || roleList.front().userId == userId; }

bool RoleData::ShowSwitchRole() const {
    const Certificate& certificate = Certificate::inst;
    return roleList.size() > 1 ||
           (Me::userType != 0 && certificate.verified && certificate.is_adult && certificate.certificationComplete());
}

void RoleData::Reset() {
    roleList.clear();
    popChoiceRoleOnce = createRoleOpen = createRoleEnable = false;
    popAfterDays = kDefaultPopAfterDays;
}

}  // namespace reef
