/*
 * Sends each line, under one lock, to standard error if its level is high enough, and to the
 * observer whatever its level.
 */
#include "engine/base/log.h"

#include <array>
#include <mutex>
#include <utility>

namespace reef::Log {
namespace {

struct Sink {
    std::mutex lock;
    Level printLevel = Level::Warning;
    Observer observer;
};

// Never destroyed: threads and static destructors may log to the very end.
Sink& TheSink() {
    static Sink& sink = *new Sink;
    return sink;
}

}  // namespace

void Write(Level level, std::string_view line) {
    // Indexed by Level, so the order must follow the enum.
    static constexpr std::array kLevelNames{"info", "warning", "error"};
    Sink& sink = TheSink();
    const std::lock_guard held(sink.lock);
    if (level >= sink.printLevel) {
        const std::string text = fmt::format("[{}] {}\n", kLevelNames[static_cast<size_t>(level)], line);
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
    // The lock is still held and is not recursive, so the observer must not call into the log
    // itself.
    if (sink.observer) sink.observer(level, line);
}

void SetPrintLevel(Level level) {
    const std::lock_guard held(TheSink().lock);
    TheSink().printLevel = level;
}

Observer Observe(Observer observer) {
    const std::lock_guard held(TheSink().lock);
    return std::exchange(TheSink().observer, std::move(observer));
}

}  // namespace reef::Log
