#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace reef {

/// The error that our own code throws. The pumps catch it, log it and go on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void FailWith(fmt::string_view format, fmt::format_args args);

/// Throws an Error with a formatted message.
template <class... A>
[[noreturn]] void Fail(fmt::format_string<const A&...> format, const A&... args) {
    FailWith(format, fmt::make_format_args(args...));
}

void LogCaught(std::string_view where, const std::exception& error);

/// Runs `step`; an error that it throws is logged under `where` and goes no further. False when it threw.
template <class F>
bool Guard(std::string_view where, F&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        LogCaught(where, error);
        return false;
    }
}

}  // namespace reef
