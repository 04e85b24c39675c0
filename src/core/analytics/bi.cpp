/*
 * Builds analytics records as JSON and posts them to sendUrl. The device texts are read once, when
 * Inst is first called, while the time, user and network are read anew for each report.
 * ReportBiJustOnce filters repeated ids and hands on to ReportBi, which stops without consent and
 * otherwise lets Properties fill in the details.
 */
#include "core/analytics/bi.h"

#include "core/global.h"
#include "core/utils/server_clock.h"
#include "core/utils/web.h"
#include "engine/io/system_info.h"
#include "engine/render/screen.h"
#include "platform/bridge/framework.h"
#include "player/me.h"

namespace reef {
namespace {

constexpr int kTimeoutSeconds = 10;

const char* NetworkName() {
    switch (SystemInfo::InternetReachability()) {
        case SystemInfo::Reachability::LocalNetwork: return "WIFI";
        case SystemInfo::Reachability::Carrier: return "MOBILE";
        default: return "NotReachable";
    }
}

}  // namespace

BI& BI::Inst() {
    static BI& reporter = *new BI;  // never destroyed: windows that close with the program still report
    return reporter;
}

BI::BI()
    : sendUrl(Global::analyticsUrl),
      deviceId(Sdk().GetOriginalDeviceId()),
      deviceModel(Screen::DeviceModel()),
      operatingSystem(Screen::OperatingSystem()) {}

void BI::ReportBi(int eventId, const Pairs& pairs) const {
    if (!Me::privacyChecked) return;
    const Json record = Json::Object({
        {"project_id", Global::sdkGameID},
        {"client_id", Global::clientId},
        {"event_time", Utils::GetTimeStampMs()},
        {"event", eventId == BIEvents::AF_REPORT ? "af_report" : std::to_string(eventId)},
        {"type", "track"},
        {"device_id", deviceId},
        {"user_id", std::to_string(Me::userId)},
        {"lib", Json::Object()},
        {"properties", Properties(eventId, pairs)},
    });
    Utils::HttpPost(sendUrl, record.Dump(), kTimeoutSeconds);
}

void BI::ReportBiJustOnce(int eventId, const Pairs& pairs) {
    // insert gives true only for an id that was not yet in the set.
    if (hasSentEventIds.insert(eventId).second) ReportBi(eventId, pairs);
}

Json BI::Properties(int eventId, const Pairs& pairs) const {
    Json properties = Json::Object({
        {"phone_number", ""},
        {"phone_model", deviceModel},
        {"phone_maker", deviceModel},
        {"network", NetworkName()},
        {"os_name", operatingSystem},
        {"os_version", operatingSystem},
    });
    // This id is fetched for AF_REPORT alone, and at report time because it is asked for with the
    // current userId.
    if (eventId == BIEvents::AF_REPORT) {
        properties.Set("proj_af_device_id", Sdk().GetAppsFlyerDevId(static_cast<int>(Me::userId)));
    }
    if (pairs.size() % 2 != 0) return properties;
    // Takes two entries at a time: {"quality", 1, "fps", 2} sets quality to 1 and fps to 2. The
    // check above keeps i + 1 inside the list.
    for (size_t i = 0; i < pairs.size(); i += 2) properties.Set(pairs[i].AsString(), pairs[i + 1]);
    return properties;
}

}  // namespace reef
