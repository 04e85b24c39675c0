#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The process's log. Callable from any thread.
namespace reef::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... A>
void Info(fmt::format_string<const A&...> format, const A&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... A>
void Warning(fmt::format_string<const A&...> format, const A&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... A>
void Error(fmt::format_string<const A&...> format, const A&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Lines below this level are not printed (the default is Warning). The observer gets them all the same.
void SetPrintLevel(Level level);

using Observer = std::function<void(Level, std::string_view)>;

/// Installs the one observer of all lines and returns the previous one. It runs under the log's lock.
Observer Observe(Observer observer);

}  // namespace reef::Log
