// login_beside_drips_vs_idle: a guest's login on a stand-in whose web services hold 64 connections that drip their
// requests, from four other addresses, and whose game link holds 500 sockets that never bind, over the same login on
// an idle stand-in.

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "bench/benchmark.h"
#include "core/utils/signing.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "standin/backend.h"
#include "standin/server.h"

namespace reef::bench {
namespace {

constexpr int kRounds = 41;
constexpr int kDripsOfAnAddress = 16, kDrippingAddresses = 4, kIdleLinks = 500;

/// A socket from that loopback address to the port, or -1.
int ConnectFrom(const std::string& from, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)}, source{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // Binding before connecting fixes the address the server sees. The source port stays zero, so
    // the system picks a free one.
    if (bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
        connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return socket;
    close(socket);
    return -1;
}

int PortOf(const std::string& url) {
    // Expects exactly one character after the port. A URL of 22 characters with its last colon at
    // index 16 gives 22 - 16 - 2 = 4 digits from index 17.
    return std::stoi(url.substr(url.rfind(':') + 1, url.size() - url.rfind(':') - 2));
}

void LogIn(const standin::Server& server) {
    const HttpTask task = Http::Get(server.Url() + "open/v4/user/ios/creategt?" +
                                    Utils::GetUrlParams({{"appId", "10010"}, {"uuid", "a-device-of-the-bench"}}));
    for (; !task.IsDone(); Http::Pump()) Http::WaitForResponse(1);
    // A quick refusal would otherwise be timed as a login.
    if (task.Response().status != 200) Fail("a login was answered {}", task.Response().status);
}

void MeasureLoginBesideDrips() {
    // Declared before the servers, so that the folders are destroyed after them.
    const Files::TempFolder besiegedData, idleData;
    standin::Server besieged({.dataDir = besiegedData.Path()});
    const standin::Server idle({.dataDir = idleData.Path()});

    std::vector<int> sockets;
    // The last number runs from 2 to 5, leaving 1, the usual loopback source, to the login itself.
    for (int address = 2; address < 2 + kDrippingAddresses; ++address)
        for (int drip = 0; drip < kDripsOfAnAddress; ++drip)
            sockets.push_back(ConnectFrom(fmt::format("127.0.0.{}", address), PortOf(besieged.Url())));
    // Only the sockets up to here drip; the idle links are appended behind them and send nothing.
    const size_t drips = sockets.size();
    int gamePort = 0;
    besieged.With([&](standin::Backend& backend) { gamePort = backend.gamePort; });
    // The 500 links share 250 addresses, two each: links 0 and 250 both come from the one ending
    // in 1.
    for (int link = 0; link < kIdleLinks; ++link)
        sockets.push_back(ConnectFrom(fmt::format("127.0.1.{}", link % 250 + 1), gamePort));
    // The thread reads the vector by reference, so nothing may be added to it from here on.
    std::jthread drip([&](const std::stop_token& stop) {
        for (int byte = 0; byte < 180 && !stop.stop_requested(); ++byte) {  // within the ten seconds allowed
            // Without MSG_NOSIGNAL, a connection the server has closed would raise SIGPIPE and end
            // the benchmark. The letters never complete a request line.
            for (size_t socket = 0; socket < drips; ++socket) send(sockets[socket], "G", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });

    const Comparison times = Compare([&] { LogIn(besieged); }, [&] { LogIn(idle); }, kRounds);
    drip.request_stop();
    // Joined before the sockets are closed, or the thread could write to a descriptor that is
    // closed or already reused.
    drip.join();
    for (const int socket : sockets) close(socket);
    Http::Shutdown();
    Report("login_beside_drips_vs_idle", times.Ratio());
}

const Benchmark kSharedServer{{"login_beside_drips_vs_idle"}, MeasureLoginBesideDrips};

}  // namespace
}  // namespace reef::bench
