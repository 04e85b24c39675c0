#pragma once

#include <string>

namespace reef {

class Client;

/// The window's loop: each step updates the game, draws and shows the frame, then waits for the next one at the target
/// rate. With the log at its info level it says when each scene's first frame is on the screen.
class FrameLoop {
public:
    explicit FrameLoop(Client& client);

    void Step();

private:
    Client& client;
    double previous;
    std::string shownScene;
};

}  // namespace reef
