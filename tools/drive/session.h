#pragma once

#include <mutex>
#include <optional>

#include "app/client.h"
#include "engine/base/callback.h"
#include "engine/render/bitmap.h"
#include "standin/server.h"

namespace reef::drive {

/// One scripted run of the client. The script's functions, which files of this folder add with `REEF_EXPOSE(Drive, s)`,
/// reach it through Current.
class Session {
public:
    Session(ClientOptions options, std::string outDir);
    ~Session();
    static Session& Current();

    /// Starts the client on the bare stage with all content at hand, in place of the launch that the first frame makes.
    void UseStage();

    /// Each of these throws once an error has been logged that the script does not expect.
    void Frame();
    void Sleep(double seconds);
    /// Steps until the condition holds; false when the time runs out first.
    bool Await(const Callback<bool()>& condition, double seconds);
    void CheckLog();

    void ExpectErrors(std::string_view text);
    /// How many lines of any level that hold the text have been logged since the first call that named it.
    int Logged(std::string_view text);
    /// Draws the frame as it stands, the same as the last or not, and reads it.
    Bitmap Photograph();
    /// Writes <out>/<name>.png and returns that path.
    std::string Shot(std::string_view name);
    std::string Save(std::string_view name, const Bitmap& picture);

    /// Called after every frame.
    Callback<void()> afterFrame;

    /// The first half of a frame, for whoever updates the client itself: gives the seconds that have passed.
    float AdvanceTime();

    Client& GetClient() { return client; }
    /// Started at its first use. Throws in a run with --server.
    standin::Server& StandIn();

private:
    std::string ServerUrl();

    ClientOptions options;
    std::string outDir;
    std::optional<standin::Server> standIn;  // before the client, which it outlives
    Client client;
    bool started = false;
    double lastFrameTime = 0;

    std::mutex logLock;
    std::vector<std::string> expectedErrors, unexpectedErrors;
    std::vector<std::pair<std::string, int>> watched;
};

}  // namespace reef::drive
