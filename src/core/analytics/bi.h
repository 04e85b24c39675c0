#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/analytics/bi_events.h"
#include "engine/io/json.h"

namespace reef {

/// The analytics reporter. A report is posted and forgotten, and none is sent before the player has agreed to the
/// privacy terms.
///
///     BI::Inst().ReportBi(BIEvents::GRAPHIC_FPS, {"quality", 1, "fps", 2});
class BI {
public:
    /// Keys and values in turn. A list of odd length is left out of the report.
    using Pairs = std::vector<Json>;

    static BI& Inst();

    void ReportBi(int eventId, const Pairs& pairs = {}) const;
    /// Only the first call for an id counts, even if it came before the consent and sent nothing.
    void ReportBiJustOnce(int eventId, const Pairs& pairs = {});
    /// Sends all later reports to this address.
    void InitULR(std::string_view url) { sendUrl = url; }

private:
    BI();

    Json Properties(int eventId, const Pairs& pairs) const;

    std::string sendUrl;
    std::string deviceId, deviceModel, operatingSystem;
    std::set<int> hasSentEventIds;
};

}  // namespace reef
