/*
 * Builds the service addresses from one root, with a setting able to move each group elsewhere,
 * and remembers the hosts it used. `IsConfiguredHost` answers from that record, so it says no to
 * everything until `SetHosts` has run.
 */
#include <set>

#include "core/global.h"
#include "core/utils/web.h"
#include "engine/base/settings.h"
#include "engine/io/url.h"

namespace reef::Global {
namespace {

const Setting kApiHost{"host.api", "", "Root address of the account and game HTTP services; empty: the server's"};
const Setting kCdnHost{"host.cdn", "", "Root address of the content network; empty: the server's"};
const Setting kFallbackCdnHost{"host.cdn_fallback", "",
                               "Root address of the second content network and the legal pages; empty: the server's"};
const Setting kDownloadHost{"host.download", "",
                            "Root address of the terms' version and the account pages; empty: the server's"};
const Setting kAnalyticsHost{"host.analytics", "", "Root address of the analytics collector; empty: the server's"};

std::set<std::string> configuredHosts;

}  // namespace

bool IsConfiguredHost(std::string_view url) {
    const auto parsed = WebUrl::Parse(url);
    // The host must match exactly: a subdomain of a recorded host does not count, and an address
    // that cannot be parsed gives false.
    return parsed && configuredHosts.contains(parsed->host);
}

void SetHosts(std::string_view root) {
    const auto address = [&](const Setting& host, std::string_view path) {
        const std::string own = host.Text();
        // `append` adds no separator of its own, so the paths are written without a leading slash.
        std::string url = Utils::AdjustUrl(own.empty() ? root : own).append(path);
        if (const auto parsed = WebUrl::Parse(url)) configuredHosts.insert(parsed->host);
        return url;
    };
    // Must come before the first `address` call, which records hosts as it goes; hosts of an
    // earlier root are dropped here.
    configuredHosts.clear();
    SetServerUrl(address(kApiHost, ""));
    cdnUrl1 = address(kCdnHost, "vx3/release/");
    cdnUrl2 = address(kFallbackCdnHost, "vx3/release/");
    privacyUrl = address(kFallbackCdnHost, "vx3/web/privacy.html");
    protocolUrl = address(kFallbackCdnHost, "vx3/web/protocol.html");
    sharePictureUrl = address(kFallbackCdnHost, "vx3/web/share/fish_share.jpg");
    picturesUrl = address(kCdnHost, "vx3/web/pictures/");
    childPrivacyUrl = address(kDownloadHost, "agreement/qv/qv_18_policy.html");
    agreementUrl = address(kDownloadHost, "");
    analyticsUrl = address(kAnalyticsHost, "api/bilog5/ga");
}

// Records no host, so an address set directly through here is not thereby known to
// `IsConfiguredHost`.
void SetServerUrl(std::string_view url) { sdkUrl = srvUrl = url; }

}  // namespace reef::Global
