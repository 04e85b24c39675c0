#include "core/global.h"
#include "core/utils/web.h"
#include "engine/base/settings.h"

namespace reef::Global {
namespace {

const Setting kApiHost{"host.api", "", "Root address of the account and game HTTP services; empty: the server's"};
const Setting kCdnHost{"host.cdn", "", "Root address of the content network; empty: the server's"};
const Setting kFallbackCdnHost{"host.cdn_fallback", "",
                               "Root address of the second content network and the legal pages; empty: the server's"};
const Setting kDownloadHost{"host.download", "", "Root address of the children's privacy page; empty: the server's"};
const Setting kAnalyticsHost{"host.analytics", "", "Root address of the analytics collector; empty: the server's"};

}  // namespace

void SetHosts(std::string_view root) {
    const auto address = [&](const Setting& host, std::string_view path) {
        const std::string own = host.Text();
        return Utils::AdjustUrl(own.empty() ? root : own).append(path);
    };
    SetServerUrl(address(kApiHost, ""));
    cdnUrl1 = address(kCdnHost, "vx3/release/");
    cdnUrl2 = address(kFallbackCdnHost, "vx3/release/");
    privacyUrl = address(kFallbackCdnHost, "vx3/web/privacy.html");
    protocolUrl = address(kFallbackCdnHost, "vx3/web/protocol.html");
    childPrivacyUrl = address(kDownloadHost, "agreement/qv/qv_18_policy.html");
    analyticsUrl = address(kAnalyticsHost, "api/bilog5/ga");
}

void SetServerUrl(std::string_view url) { sdkUrl = srvUrl = url; }

}  // namespace reef::Global
