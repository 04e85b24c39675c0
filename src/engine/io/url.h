#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reef {

/// What matters about a web address before it is used.
struct WebUrl {
    bool secure = false;
    /// In lower case; an IPv6 address keeps its brackets.
    std::string host;

    /// Nothing unless the text is a well-formed http or https address.
    static std::optional<WebUrl> Parse(std::string_view text);
    /// Throws unless the text is an address that may be fetched: https, or plain http where that is allowed.
    static WebUrl Usable(std::string_view text);
    /// Whether plain http may leave this machine.
    static bool PlainAllowed();

    bool IsLoopback() const;
};

}  // namespace reef
