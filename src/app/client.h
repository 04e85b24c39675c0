#pragma once

#include <memory>
#include <string>
#include <vector>

namespace reef {

class Display;

struct ClientOptions {
    std::string dataDir;                ///< empty for the XDG folders
    std::string server;                 ///< the root address of the services; empty for a stand-in of our own
    std::vector<std::string> settings;  ///< KEY=VALUE, over those of the settings file
    std::string size = "1136x640";
    bool fullScreen = false, mute = false, verbose = false, offscreen = false;
};

/// Applies the folders, the settings and the log level. Comes before anything else, the stand-in too.
void Configure(const ClientOptions& options);

/// The whole game, stepped a frame at a time by the window's loop or by a script.
class Client {
public:
    /// Opens the display; throws an Error of one line when that cannot be done.
    explicit Client(const ClientOptions& options);
    ~Client();

    /// Starts from the boot scene, with the services at that root address.
    void Launch(std::string_view serverUrl);

    void Update(float seconds);
    void Draw();

    Display& GetDisplay() { return *display; }

private:
    std::unique_ptr<Display> display;
};

}  // namespace reef
