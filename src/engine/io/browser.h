#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace reef::Browser {

/// Shows an http or https address in the system's browser. False, with a warning, for any other kind of address or
/// when no browser can be started.
bool Open(std::string_view url);

/// Sends the accepted addresses to `opener` in place of the system, for runs without a screen. Empty undoes it.
void Redirect(std::function<void(const std::string& url)> opener);

}  // namespace reef::Browser
