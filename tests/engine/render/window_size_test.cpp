#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/display.h"
#include "engine/render/screen.h"

namespace reef {
namespace {

/// An X server of its own, with no window manager, on a display number that it picks. `name` is empty where the
/// machine has no Xvfb.
class BareXServer {
public:
    BareXServer() {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) return;
        const std::string fd = std::to_string(ready[1]);
        pid = fork();
        if (pid == 0) {
            fcntl(ready[1], F_SETFD, 0);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                   nullptr);
            _exit(127);
        }
        close(ready[1]);
        // The server writes its number once it takes clients; a server that never started closes the pipe unwritten.
        std::string number;
        for (char c; read(ready[0], &c, 1) == 1 && c != '\n';) number += c;
        close(ready[0]);
        if (!number.empty()) name = ":" + number;
    }
    ~BareXServer() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    std::string name;

private:
    pid_t pid = -1;
};

void LetTheDisplayAnswer(Display& display) {
    for (int i = 0; i < 20; ++i) {
        display.PollEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(Window, FollowsTheSizeThatTheDisplayGaveItAndComesBackFromTheFullScreen) {
    const BareXServer server;
    if (server.name.empty()) GTEST_SKIP() << "there is no Xvfb";
    setenv("DISPLAY", server.name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    Display display({.width = 1136, .height = 640});
    EXPECT_EQ(Screen::Size(), Vec2(1136, 640));

    // Without a window manager nobody makes the window fill the screen: it stays as it is, and so does the layout.
    for (const bool fullScreen : {true, false, true, false}) {
        display.SetFullScreen(fullScreen);
        LetTheDisplayAnswer(display);
        EXPECT_EQ(display.IsFullScreen(), fullScreen);
        EXPECT_EQ(Screen::Size(), Vec2(1136, 640)) << fullScreen;
        EXPECT_EQ(display.PixelsPerPoint(), Vec2(1)) << fullScreen;
    }
    display.Resize(900, 500);
    LetTheDisplayAnswer(display);
    EXPECT_EQ(Screen::Size(), Vec2(900, 500));
}

}  // namespace
}  // namespace reef
