/*
 * Feeds each frame's duration to two sliding windows and turns them into rates and a text every
 * thirtieth frame.
 */
#include "core/fps.h"

#include "engine/text/format.h"

namespace reef {

void FPS::Window::Add(float duration) {
    constexpr float kHighestRate = 240;
    frames.reserve(static_cast<size_t>(seconds * kHighestRate));
    // One frame leaves for each that enters once the window is full: at 0.025 seconds a frame, the
    // one-second window settles near 40 entries.
    if (times >= seconds) {
        times -= frames.front();
        frames.erase(frames.begin());
    }
    frames.push_back(duration);
    times += duration;
}

float FPS::Window::Rate() const { return times > 0 ? static_cast<float>(frames.size()) / times : 0; }

void FPS::Update() {
    constexpr int kFramesPerReading = 30;
    shortWindow.Add(Time::Delta());
    longWindow.Add(Time::Delta());
    if (Time::Frame() % kFramesPerReading != 0) return;
    fps1 = shortWindow.Rate();
    fps2 = longWindow.Rate();
    fps = Format("{0:F1}/{1:F1}", fps1, fps2);
}

}  // namespace reef
