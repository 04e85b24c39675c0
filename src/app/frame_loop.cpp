#include "app/frame_loop.h"

#include <utility>

#include "app/client.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"

namespace reef {

FrameLoop::FrameLoop(Client& client) : client(client), previous(Clock::SteadySeconds()) {}

void FrameLoop::Step() {
    const double now = Clock::SteadySeconds();
    client.Update(static_cast<float>(now - std::exchange(previous, now)));
    client.Draw();
    client.GetDisplay().Present();
    if (World::SceneName() != shownScene) {
        // A scene's first frame is on the screen once the render thread has drawn it.
        client.GetDisplay().WaitUntilShown();
        shownScene = World::SceneName();
        Log::Info("the {} scene is on the screen, {:.3f} s after the start", shownScene, Clock::SteadySeconds());
    }
    client.GetDisplay().WaitForNextFrame();
}

}  // namespace reef
