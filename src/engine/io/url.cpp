#include "engine/io/url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/base/error.h"
#include "engine/base/settings.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

const Setting kAllowPlain{"http.allow_plain", "false",
                          "Allow unencrypted HTTP to other machines, as on a home network"};

std::string PartOf(CURLU* url, CURLUPart which) {
    char* part = nullptr;
    if (curl_url_get(url, which, &part, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(part, curl_free);
    return Strings::ToLower(part);
}

}  // namespace

std::optional<WebUrl> WebUrl::Parse(std::string_view text) {
    if (text.find('\0') != text.npos) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) return std::nullopt;
    const std::string scheme = PartOf(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return WebUrl{scheme == "https", PartOf(url.get(), CURLUPART_HOST)};
}

WebUrl WebUrl::Usable(std::string_view text) {
    const auto url = Parse(text);
    if (!url) Fail("Not an http or https address");
    if (!url->secure && !url->IsLoopback() && !PlainAllowed()) {
        Fail("Plain HTTP to {} is refused; use https or set {}=true", url->host, kAllowPlain.Key());
    }
    return *url;
}

bool WebUrl::PlainAllowed() { return kAllowPlain.Flag(); }

bool WebUrl::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace reef
