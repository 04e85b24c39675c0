#pragma once

#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/signing.h"
#include "engine/base/settings.h"
#include "engine/io/files.h"
#include "engine/io/frame_codec.h"
#include "engine/io/http.h"
#include "standin/backend.h"

namespace reef::standin {

/// A socket connected from that loopback address, or -1; with a receive buffer of that size when it is given, as a
/// reader on a slow line has.
int ConnectFrom(const std::string& from, int port, int receiveBuffer = 0);
/// The port of the server's web services.
int WebPortOf(Server& server);

/// A bare client of the game link, on a real socket. It reads each message into the game's own record, and so throws
/// for one that the game could not read.
class TestClient {
public:
    /// Connects from that loopback address, and binds as the user of that login result.
    TestClient(Server& server, const Json& login, const std::string& from = "127.0.0.1");
    ~TestClient();

    void Ask(std::string_view cmd, std::string_view action, Json params = Json::Object());
    /// Sits down and returns the snapshot. `Call`, `Fire` and `Hit` then speak for that seat unless given another.
    Json Sit(int room = 28001);
    void Call(std::string_view action, Json params = Json::Object());
    void Fire(int bulletId, int weapon = kFirstWeapon, int asSeat = 0);
    void Hit(int bulletId, int fishId, int asSeat = 0);
    void SendBytes(std::string_view bytes);
    void SendBody(std::string_view body) { SendBytes(codec.Encode(body)); }

    /// Whether something has arrived that has not been read; it serves nothing.
    bool Heard() const;
    /// Drops whatever has arrived, without waiting or serving anything; for a client on another thread than the
    /// server's, which `Sync` would race with.
    void Discard();
    /// Whether a small frame would be sent without waiting.
    bool Writable() const;
    /// Waits until the server has served all that was sent, and reads all that it said.
    void Sync();
    /// These sync, and take the results of the messages with that routing key out of the inbox.
    std::vector<Json> Take(std::string_view key);
    Json TakeOne(std::string_view key);
    std::vector<std::string> TakeKeys();

    const int userId;
    int seat = 0;
    int64_t tableId = 0;
    int heartbeats = 0;
    bool closed = false;

private:
    std::string Read(size_t size);

    Server& server;
    int socket = -1;
    FrameCodec codec;
    std::list<std::pair<std::string, Json>> inbox;
};

/// A stand-in of its own on a simulated clock.
class StandInTest : public testing::Test {
protected:
    StandInTest();
    ~StandInTest() override;

    HttpResponse Fetch(const std::string& pathAndQuery);
    /// The "result" of an account request, signed as the client signs it.
    Json Call(const std::string& path, const Utils::UrlParams& params);
    Json LogInGuest(const std::string& device);
    /// A new guest's connection, with the login's messages taken.
    TestClient& Join();

    /// Applies "standin.*" settings, one a line, for this test alone: the fixture puts them back when it ends.
    void SetRules(std::string_view assignments);
    /// Lets time pass, with the clients of `Join` keeping their links alive.
    void Run(double seconds);
    Player PlayerOf(int userId);
    /// Sends the track's fish into the newest table and lets them swim in; gives the first one's id.
    int Release(std::string_view track);
    void Change(int userId, std::string_view state);
    /// Replaces the server by one that starts from the files as they are now, as after a kill.
    void Kill();
    /// Starts the server again on the same files, as its operator would with another way of paying. The game's own
    /// server, with the payment sheet, is the one that a test starts with.
    void Restart(Payments payments);

    Files::TempFolder folder;
    std::string dataDir = folder.Path();
    std::optional<Server> server;
    std::list<TestClient> clients;

private:
    void Start();

    int guests = 0;
    Payments payments = Payments::Sheet;
    /// Settings are the process's, and several tests may run in one.
    std::vector<std::pair<const Setting*, std::string>> settingsBefore;
};

}  // namespace reef::standin
