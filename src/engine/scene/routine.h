#pragma once

#include <coroutine>
#include <utility>

#include "engine/base/callback.h"

namespace reef {

/// A coroutine that a component runs over several frames (Component::StartRoutine):
///
///     Routine Banner::Blink() {
///         co_await Seconds(0.5f);
///         co_await NextFrame();
///         const auto answered = [request] { return request->Done(); };
///         co_await Until(answered);
///     }
///
/// Take parameters by value, and never write one as a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct Wait {
        float seconds = 0;
        bool unscaled = false;
        Callback<bool()> condition;
    };

    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs to the next wait and returns it; null once the routine has ended.
    const Wait* Resume() {
        handle.resume();
        return handle.done() ? nullptr : &handle.promise().wait;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

inline Routine::Wait NextFrame() { return {}; }
inline Routine::Wait Seconds(float seconds) { return {seconds}; }
inline Routine::Wait UnscaledSeconds(float seconds) { return {seconds, true}; }

/// Tests the condition once a frame, from the next frame on. Name a capturing lambda before awaiting it: g++ 12
/// destroys one that is written inside a co_await expression twice.
inline Routine::Wait Until(const Callback<bool()>& condition) { return {0, false, condition}; }

}  // namespace reef
