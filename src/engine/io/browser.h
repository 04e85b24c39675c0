#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace reef::Browser {

/// Shows an http or https address in the system's browser. False, with a warning, for any other kind of address or
/// when no browser can be started.
bool Open(std::string_view url);

/// Sends the accepted addresses to `opener` in place of the system, for runs without a screen; it answers whether a
/// browser took the address. Empty undoes it.
void Redirect(std::function<bool(const std::string& url)> opener);

}  // namespace reef::Browser
