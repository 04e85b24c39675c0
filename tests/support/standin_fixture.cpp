/*
 * Runs a server on a simulated clock and drives it with clients on real sockets. A client that
 * waits for bytes polls the server itself, so one thread can play both sides. Messages pass from
 * `Sync` into a client's inbox, where the `Take` calls remove them. Simulated time moves only in
 * `StandInTest::Run`, and tests reach the server's state through `With`. `Kill` and `Restart` drop
 * the clients before `Start` builds the next server, because each client holds a reference to the
 * old one.
 */
#include "tests/support/standin_fixture.h"

#include <chrono>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include "battle/protocol/game.h"
#include "engine/base/clock.h"
#include "engine/base/settings.h"
#include "engine/io/json_probe.h"
#include "engine/text/strings.h"
#include "net/net_center.h"
#include "net/net_coder.h"
#include "net/record.h"
#include "standin/table/schedule.h"
#include "tests/support/tables.h"

namespace reef::standin {
namespace {

constexpr int64_t kStartMs = 1'780'000'000'000;
constexpr double kTickSeconds = 0.25;
constexpr std::chrono::seconds kLongestWait(30);

}  // namespace

int ConnectFrom(const std::string& from, int port, int receiveBuffer) {
    const int link = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)}, source{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const int on = 1;
    setsockopt(link, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Set before `connect`, since the window that TCP agrees on when connecting depends on it.
    if (receiveBuffer > 0) setsockopt(link, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    // The source port is zero, so the system picks one and only the address is fixed.
    if (bind(link, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
        connect(link, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return link;
    close(link);
    return -1;
}

int WebPortOf(Server& server) {
    const std::string url = server.Url();
    // The length leaves out the colon and the one character after the port: "host:8080/" has 10
    // characters with the colon at 4, which gives the 4 characters "8080".
    return Strings::ParseInt(url.substr(url.rfind(':') + 1, url.size() - url.rfind(':') - 2));
}

TestClient::TestClient(Server& server, const Json& login, const std::string& from)
    : userId(login.Int("userId")), server(server) {
    int port = 0;
    server.With([&](Backend& backend) { port = backend.gamePort; });
    socket = ConnectFrom(from, port);
    if (socket < 0) Fail("cannot connect from {}", from);
    // The server speaks first. Its seed must be in the codec before `Ask` encodes the first body.
    codec.seed = FrameCodec::DecodeNumber(Read(FrameCodec::kHeaderSize));
    EXPECT_NE(codec.seed, 0u);
    Ask("bind_user", "", Json::Object({{"userId", userId}, {"authorCode", login.String("authorCode")}}));
}

TestClient::~TestClient() { close(socket); }

void TestClient::SendBytes(std::string_view bytes) { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

void TestClient::Ask(std::string_view cmd, std::string_view action, Json params) {
    SendBody(Json::Object({{"cmd", cmd}, {"params", params.Set("action", action)}}).Dump());
}

Json TestClient::Sit(int room) {
    Ask("game", "quick_start", Json::Object({{"roomId", room}}));
    const Json snapshot = TakeOne("table_info");
    seat = snapshot.Int("seatId");
    tableId = snapshot.Long("tableId");
    // As the game does: some records of a table are read by the room that it is in.
    Game::roomId = snapshot.Int("roomId");
    return snapshot;
}

void TestClient::Call(std::string_view action, Json params) {
    // A "seatId" given by the test is kept, so it can speak for another seat; "tableId" is
    // replaced by the client's own.
    Ask("table_call", action, params.Set("seatId", params.Int("seatId", seat)).Set("tableId", tableId));
}

void TestClient::Fire(int bulletId, int weapon, int asSeat) {
    // Zero stands for the client's own seat, so seat 0 cannot be named here. The shot's position
    // is fixed at (0.25, 0.5).
    SendBody(NetCoder::EncodeFireVerify({userId, tableId, asSeat ? asSeat : seat, weapon, 0.25f, 0.5f, bulletId}));
}

void TestClient::Hit(int bulletId, int fishId, int asSeat) {
    SendBody(NetCoder::EncodeCatchVerify({userId, tableId, asSeat ? asSeat : seat, bulletId, kFirstWeapon, fishId}));
}

bool TestClient::Heard() const {
    char byte = 0;
    // Peeking leaves the byte in place for the next `Sync`.
    return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

void TestClient::Discard() {
    char bytes[16 << 10];
    // Bytes are dropped without regard to frames, so a later `Sync` could start in the middle of
    // one.
    while (recv(socket, bytes, sizeof bytes, MSG_DONTWAIT) > 0) {
    }
}

bool TestClient::Writable() const {
    pollfd polled{socket, POLLOUT, 0};
    return poll(&polled, 1, 0) == 1 && (polled.revents & POLLOUT);
}

std::string TestClient::Read(size_t size) {
    std::string bytes(size, '\0');
    const auto limit = std::chrono::steady_clock::now() + kLongestWait;
    // A blocking `recv` would wait forever, since the server only gets to answer when it is polled
    // from here. The limit uses the steady clock because the simulated one stands still meanwhile.
    // After a close the string keeps its full size with zeros at the end, so callers must look at
    // `closed`.
    for (size_t have = 0; have < size && !closed;) {
        const ssize_t got = recv(socket, bytes.data() + have, size - have, MSG_DONTWAIT);
        if (got > 0)
            have += got;
        else if (got == 0 || errno != EAGAIN)
            closed = true;
        else if (std::chrono::steady_clock::now() > limit)
            Fail("the stand-in does not answer");
        else
            server.Poll(0.001);
    }
    return bytes;
}

// The answer to a request of no other interest marks the end.
void TestClient::Sync() {
    Ask("game", "match_list");
    while (true) {
        const size_t length = FrameCodec::DecodeNumber(Read(FrameCodec::kHeaderSize));
        std::string body = Read(length);
        // Tested before the body is used, because a broken connection leaves it incomplete.
        if (closed) return;
        // An empty frame is a heartbeat and has nothing to decode.
        if (length == 0) {
            ++heartbeats;
            continue;
        }
        const JsonProbe::Quiet quiet;  // what the client reads is not what the stand-in was asked
        const Json message = NetCoder::Decode(codec, body).value();
        // A message without a "result" is kept whole.
        const Json result = message.Find("result").value_or(message);
        const std::string key = Utils::GetCmdAction(message);
        // Reading into the record is itself a check: it throws for a message that the game could
        // not read. The closing answer is checked as well, but never reaches the inbox.
        if (const auto* record = Replies::FindByKey(key)) record->read(message);
        if (key == "match_list") return;
        inbox.emplace_back(key, result);
    }
}

std::vector<Json> TestClient::Take(std::string_view key) {
    Sync();
    std::vector<Json> taken;
    // Messages with other keys stay in the inbox, in the order they came.
    inbox.remove_if([&](const auto& message) {
        if (message.first == key) taken.push_back(message.second);
        return message.first == key;
    });
    return taken;
}

Json TestClient::TakeOne(std::string_view key) {
    const std::vector<Json> taken = Take(key);
    if (taken.size() != 1) Fail("{} came {} times", key, taken.size());
    return taken.front();
}

std::vector<std::string> TestClient::TakeKeys() {
    Sync();
    std::vector<std::string> keys;
    // Empties the inbox; the results are dropped along with it.
    for (const auto& message : std::exchange(inbox, {})) keys.push_back(message.first);
    return keys;
}

StandInTest::StandInTest() {
    // Saved before anything can change them, so that the destructor can put back those that
    // differ.
    for (const Setting* setting : Settings::All()) settingsBefore.emplace_back(setting, setting->Text());
    // The clock is set before the server is built, so the server starts at the simulated time.
    Clock::Simulate(kStartMs);
    LoadTables();
    Start();
}

StandInTest::~StandInTest() {
    // Runs while the server still exists, as members are destroyed after this body.
    Http::Shutdown();
    for (const auto& [setting, text] : settingsBefore)
        if (setting->Text() != text) Settings::Set(setting->Key(), text);
}

void StandInTest::Start() {
    // `emplace` destroys a server that is still there before it builds the new one.
    server.emplace(
        ServerOptions{.dataDir = dataDir, .seed = 7, .stepped = true, .experienced = true, .payments = payments});
}

HttpResponse StandInTest::Fetch(const std::string& pathAndQuery) {
    const HttpTask task = Http::Get(server->Url() + pathAndQuery);
    for (; !task.IsDone(); Http::Pump()) Http::WaitForResponse(1);
    return task.Response();
}

Json StandInTest::Call(const std::string& path, const Utils::UrlParams& params) {
    return Json::Parse(Fetch(path + "?" + Utils::GetUrlParams(params)).body).At("result");
}

Json StandInTest::LogInGuest(const std::string& device) {
    return Call("open/v4/user/ios/creategt", {{"appId", "10010"}, {"uuid", device}});
}

TestClient& StandInTest::Join() {
    // The counter gives each guest a device of its own: "test-device-1", then "test-device-2". The
    // clients live in a list, so references from earlier calls stay valid when another joins.
    TestClient& client = clients.emplace_back(*server, LogInGuest(fmt::format("test-device-{}", ++guests)));
    client.TakeKeys();
    return client;
}

void StandInTest::SetRules(std::string_view assignments) {
    Settings::AssignAll(assignments, "rules");
    // The running backend holds rules of its own, so changing the settings alone would not reach
    // it.
    server->With([](Backend& backend) { backend.rules = HouseRules::FromSettings(); });
}

void StandInTest::Run(double seconds) {
    // Time passes in whole ticks, rounded up: 0.3 s takes two, 0.5 s in all. Clients sync before
    // the clock moves, so what they have sent is served at the time it was sent.
    for (; seconds > 0; seconds -= kTickSeconds) {
        for (TestClient& client : clients) client.Sync();
        Clock::Advance(kTickSeconds);
        server->Tick();
    }
}

Player StandInTest::PlayerOf(int userId) {
    Player player;
    // The player is copied out, so later changes on the server do not show in it.
    server->With([&](Backend& backend) { player = *backend.accounts.Load(userId); });
    return player;
}

int StandInTest::Release(std::string_view track) {
    int first = 0;
    server->With([&](Backend& backend) {
        // The newest table is the last one, so somebody must have sat down before.
        first = Spawn(backend.State<Tables>().back(), backend.catalogue.Track(track)).firstId;
    });
    Run(2);
    return first;
}

void StandInTest::Change(int userId, std::string_view state) {
    server->With([&](Backend& backend) { backend.accounts.Load(userId)->Apply(Json::Parse(state)); });
}

void StandInTest::Kill() {
    // The files are copied while the old server and its clients still exist. Whatever the server
    // writes on losing its clients or on being destroyed comes too late for the copy, as it would
    // after a kill.
    const std::string before = std::exchange(dataDir, dataDir + "/after");
    for (const std::string& file : Files::List(before + "/server"))
        Files::Write(dataDir + "/server/" + file, Files::Read(before + "/server/" + file));
    clients.clear();
    Start();
}

void StandInTest::Restart(Payments how) {
    clients.clear();
    // Here the old server ends properly first, and the next one opens the same folder with all
    // that it wrote.
    server.reset();
    payments = how;
    Start();
}

}  // namespace reef::standin
