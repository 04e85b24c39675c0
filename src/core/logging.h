#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "engine/text/format.h"

/// The game's log, with brace formats ("{0}", "{1:F1}"). Callable from any thread.
namespace reef::GameLogger {

inline void Info(std::string_view message) { reef::Log::Write(reef::Log::Level::Info, message); }
inline void LogWarning(std::string_view message) { reef::Log::Write(reef::Log::Level::Warning, message); }
inline void LogError(std::string_view message) { reef::Log::Write(reef::Log::Level::Error, message); }

template <class... A>
void InfoFormat(std::string_view format, const A&... args) {
    Info(Format(format, args...));
}

template <class... A>
void LogWarningFormat(std::string_view format, const A&... args) {
    LogWarning(Format(format, args...));
}

template <class... A>
void LogErrorFormat(std::string_view format, const A&... args) {
    LogError(Format(format, args...));
}

/// Debugging chatter: these two format nothing and write nothing. Use `Info` for a line that should appear.
inline void Log(std::string_view) {}

template <class... A>
void LogFormat(std::string_view, const A&...) {}

}  // namespace reef::GameLogger
