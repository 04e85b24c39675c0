// Damaged and unfair HTTP requests against `reefshot-server` in a process of its own, from addresses that stand for
// other machines, while an honest player logs in and slow readers take the largest file.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/utils/signing.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/resources/manifest.h"
#include "engine/resources/mount.h"
#include "standin/web/route.h"
#include "tests/support/child_process.h"
#include "tests/support/standin_fixture.h"
#include "tools/hostile/mutator.h"

namespace reef::standin {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;

constexpr size_t kMiB = 1 << 20;
/// What one connection may make the server hold of its request, and of a file that it downloads, as
/// docs/shared-server.md states it.
constexpr size_t kRequestBound = 3 * kMiB, kDownloadBound = 64 << 10;
/// The allocator's own, and the sanitizers' record of what was freed.
constexpr size_t kAllocatorSlack = 40 * kMiB;
/// Addresses that send one damaged request after another, and the address whose readers take a file slowly.
constexpr int kSenders = 6, kFirstSender = 2, kSlowAddress = 20, kSlowReaders = 16;
constexpr double kLongestLogin = 1.0;

std::string Address(int last) { return fmt::format("127.0.0.{}", last); }

/// `reefshot-server` of this build, on ports of its own.
class LiveServer {
public:
    explicit LiveServer(const std::string& dataDir)
        : process(fmt::format("env ASAN_OPTIONS=\"${{ASAN_OPTIONS:+$ASAN_OPTIONS:}}quarantine_size_mb=8\" "
                              "'{}/reefshot-server' --data-dir '{}' --http-port {} --game-port {}",
                              Files::ProgramDir(), dataDir, port, FreePort())) {
        std::string url;
        if (!process.ReadLine(url) || !url.starts_with("http://")) throw std::runtime_error("the server did not start");
    }

    /// A line of /proc's status in bytes, such as "VmRSS" or "VmHWM" (the most that it has held).
    size_t Memory(std::string_view field) {
        std::ifstream status(fmt::format("/proc/{}/status", process.Id()));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
                return std::stoull(line.substr(field.size() + 1)) * 1024;
        }
        return 0;
    }

    const int port = FreePort();
    Process process;
};

/// How a request goes over its socket.
struct Delivery {
    std::string bytes;
    size_t pieces = 1;       ///< with a pause between them
    bool halfClose = false;  ///< shuts its side for sending after the request
    bool leaves = false;     ///< closes without reading
    int slowReads = 0;       ///< reads of a few bytes each, before it leaves
    int millisForAnswer = 150;
};

/// The answer, as far as it came.
std::string Deliver(const std::string& from, int port, const Delivery& delivery) {
    const int socket = ConnectFrom(from, port);
    if (socket < 0) return "";
    const size_t piece = std::max<size_t>(1, delivery.bytes.size() / delivery.pieces);
    for (size_t sent = 0; sent < delivery.bytes.size(); sent += piece) {
        if (sent > 0) std::this_thread::sleep_for(Millis(10));
        const size_t size = std::min(piece, delivery.bytes.size() - sent);
        if (send(socket, delivery.bytes.data() + sent, size, MSG_NOSIGNAL) < 0) break;
    }
    if (delivery.halfClose) shutdown(socket, SHUT_WR);
    std::string answer;
    char bytes[4096];
    for (int read = 0; !delivery.leaves; ++read) {
        if (delivery.slowReads > 0 && read >= delivery.slowReads) break;
        pollfd polled{socket, POLLIN, 0};
        if (poll(&polled, 1, delivery.slowReads > 0 ? 20 : delivery.millisForAnswer) <= 0) break;
        const ssize_t got = recv(socket, bytes, delivery.slowReads > 0 ? 256 : sizeof bytes, 0);
        if (got <= 0) break;
        answer.append(bytes, got);
    }
    close(socket);
    return answer;
}

/// That many fields, each with a value of that size.
std::string Fields(size_t count, size_t valueSize) {
    std::string fields;
    for (size_t field = 0; field < count; ++field)
        fields += fmt::format("X-{}: {}\r\n", field, std::string(valueSize, 'v'));
    return fields;
}

/// Makes requests that are wrong in one way or several: methods, versions, headers, sizes, encodings, chunks and
/// trailers, and bytes damaged anywhere.
class Requests {
public:
    Requests(std::string_view name, std::vector<std::string> targets) : mutator(name), targets(std::move(targets)) {}

    Delivery Next() {
        static constexpr std::string_view kMethods[] = {"GET", "POST", "HEAD", "PUT", "BREW", "get", "", "GET GET"};
        static constexpr std::string_view kVersions[] = {"HTTP/1.1",  "HTTP/1.0", "HTTP/2.0",  "HTTP/0.9",
                                                         "HTTP/1.10", "",         "HTTP/1.1 x"};
        static constexpr std::string_view kHeaders[] = {
            "Host: 127.0.0.1",
            "Host: [::1]:99999",
            "Host: a b",
            "Content-Length: 2\r\nContent-Length: 3",
            "Content-Length: -1",
            "Content-Length: 99999999999999999999",
            "Content-Length: 1048577",
            "Transfer-Encoding: gzip, chunked",
            "Transfer-Encoding: chunked, gzip",
            "Transfer-Encoding: identity",
            "Content-Encoding: gzip",
            "Accept-Encoding: gzip, deflate, br",
            "Expect: 100-continue",
            "Expect: 200-ok",
            "Connection: keep-alive",
            "Connection: upgrade\r\nUpgrade: websocket",
            "Trailer: X-Sum",
            "X-Folded: a\r\n b",
            "X-Empty:",
            ": nameless",
        };
        std::string request = fmt::format("{} /{} {}\r\n", mutator.Pick(kMethods), Target(), mutator.Pick(kVersions));
        if (!mutator.OneIn(8)) request += "Host: 127.0.0.1\r\n";
        for (size_t header = mutator.Below(4); header > 0; --header)
            request += fmt::format("{}\r\n", mutator.Pick(kHeaders));
        if (mutator.OneIn(10)) request += Fields(1 + mutator.Below(2000), mutator.Below(40));
        switch (mutator.Below(4)) {
            case 0: request += "\r\n"; break;
            case 1: request += ContentLength(); break;
            default: request += "Transfer-Encoding: chunked\r\n\r\n" + Chunks();
        }
        if (request.size() < 64 << 10 && mutator.OneIn(4))
            request = mutator.OneIn(2) ? mutator.Bytes(request) : mutator.Text(request);

        Delivery delivery{std::move(request)};
        if (mutator.OneIn(4)) delivery.pieces = 2 + mutator.Below(6);
        delivery.halfClose = mutator.OneIn(4);
        delivery.leaves = mutator.OneIn(8);
        if (mutator.OneIn(6)) delivery.slowReads = 1 + static_cast<int>(mutator.Below(12));
        return delivery;
    }

private:
    std::string Target() {
        std::string target = mutator.Pick(targets);
        const Utils::UrlParams sound = {
            {"appId", "10010"}, {"userId", "100001"}, {"token", "x"}, {"uuid", "a-hostile-device"}};
        std::string query = Utils::GetUrlParams(sound);
        if (mutator.OneIn(3)) query = mutator.Text(query);
        if (mutator.OneIn(10)) target += "..%2F..%2Fserver%2Faccounts.sqlite%zz";
        return target + "?" + query;
    }

    std::string ContentLength() {
        static constexpr size_t kSizes[] = {0, 1, 100, 4096, 1 << 20, (1 << 20) + 1};
        const size_t size = mutator.Pick(kSizes);
        const size_t given = mutator.OneIn(4) ? size + mutator.Below(3) - 1 : size;  // a length that lies, now and then
        return fmt::format("Content-Length: {}\r\n\r\n{}", given, std::string(size, 'b'));
    }

    std::string Chunks() {
        static constexpr std::string_view kSizes[] = {"1",     "a",      "0000000002", "ffffffffffffffff", "-1", "g",
                                                      "1;x=y", "100000", "2;"};
        std::string chunks;
        for (size_t chunk = mutator.Below(4); chunk > 0; --chunk) {
            const std::string_view size = mutator.Pick(kSizes);
            const std::string extension = size.ends_with(";") ? std::string(mutator.Below(40'000), 'e') : "";
            size_t length = 0;
            std::sscanf(std::string(size).c_str(), "%zx", &length);
            chunks +=
                fmt::format("{}{}\r\n{}\r\n", size, extension, std::string(std::min<size_t>(length, 1 << 21), 'c'));
        }
        return chunks + "0\r\n" + Trailer() + "\r\n";
    }

    /// Of a few bytes, or of many fields, large values or names, some of them far past any limit.
    std::string Trailer() {
        static constexpr size_t kCounts[] = {1, 10, 1000, 100'000}, kValueSizes[] = {1, 100, 65'534, 70'000};
        switch (mutator.Below(4)) {
            case 0: return "";
            case 1: return "X-Sum: 1\r\n";
            case 2: return std::string(16 << 10, 'n') + std::string(mutator.Below(60'000), 'n') + ": v\r\n";
            default: {
                const size_t count = mutator.Pick(kCounts), size = mutator.Pick(kValueSizes);
                return Fields(std::max<size_t>(1, std::min(count, (8 * kMiB) / (size + 8))), size);
            }
        }
    }

    Mutator mutator;
    std::vector<std::string> targets;
};

/// Downloads of the file, each reading a few hundred bytes every tenth of a second until stopped.
class SlowReaders {
public:
    SlowReaders(int port, const std::string& target) {
        const std::string request = fmt::format("GET /{} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", target);
        for (int reader = 0; reader < kSlowReaders; ++reader) {
            sockets.push_back(ConnectFrom(Address(kSlowAddress), port, 2048));
            send(sockets.back(), request.data(), request.size(), MSG_NOSIGNAL);
        }
        thread = std::jthread([this](const std::stop_token& stop) {
            char bytes[256];
            while (!stop.stop_requested()) {
                for (const int socket : sockets) recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
                std::this_thread::sleep_for(Millis(100));
            }
        });
    }
    ~SlowReaders() {
        thread.request_stop();
        thread.join();
        for (const int socket : sockets) close(socket);
    }

private:
    std::vector<int> sockets;
    std::jthread thread;
};

TEST(HostileWeb, ALiveServerOutlivesDamagedRequestsAndHoldsNoMoreThanItsBound) {
    const Files::TempFolder folder;
    LiveServer server(folder.Path());
    const std::vector<BundleInfo> bundles = ReadPackedManifest(PackedFolder())->Bundles();
    const BundleInfo& largest =
        *std::max_element(bundles.begin(), bundles.end(), [](const auto& a, const auto& b) { return a.size < b.size; });
    const std::string largestFile = "vx3/release/1.280n/android/" + largest.hash;
    std::vector<std::string> targets = Route::Keys();
    targets.insert(targets.end(), {"vx3/release/1.280n/android/manifest", largestFile, "", "nowhere", "%zz"});

    // The honest player's login, once before the round so that the server has its account and has served a file.
    const std::string login =
        fmt::format("GET /open/v4/user/ios/creategt?{} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                    Utils::GetUrlParams({{"appId", "10010"}, {"uuid", "an-honest-players-device"}}));
    const auto logIn = [&] {
        const std::string answer = Deliver(Address(200), server.port, {login, 1, false, false, 0, 5000});
        const size_t body = answer.find("\r\n\r\n");
        return body != answer.npos && Json::Parse(answer.substr(body + 4)).At("result").Int("code") == 0;
    };
    ASSERT_TRUE(logIn());
    const std::string download = fmt::format("GET /{} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", largestFile);
    ASSERT_GT(Deliver("127.0.0.1", server.port, {download, 1, false, false, 0, 2000}).size(), largest.size);
    const size_t before = server.Memory("VmRSS");

    std::atomic<int> sent = 0, refusedLogins = 0;
    std::atomic<double> slowestLogin = 0;
    {
        const SlowReaders slow(server.port, largestFile);
        std::jthread player([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                const auto started = SteadyClock::now();
                refusedLogins += !logIn();
                const double seconds = std::chrono::duration<double>(SteadyClock::now() - started).count();
                slowestLogin = std::max(slowestLogin.load(), seconds);
                std::this_thread::sleep_for(Millis(100));
            }
        });
        std::vector<std::jthread> senders;
        for (int sender = 0; sender < kSenders; ++sender) {
            senders.emplace_back([&, sender] {
                Requests requests(fmt::format("web-{}", sender), targets);
                for (int round = Rounds(200, 20'000); round > 0 && !server.process.HasEnded(); --round, ++sent)
                    Deliver(Address(kFirstSender + sender), server.port, requests.Next());
            });
        }
        for (std::jthread& sender : senders) sender.join();
    }

    EXPECT_FALSE(server.process.HasEnded()) << "after " << sent << " requests";
    EXPECT_TRUE(logIn()) << "after the round";
    const size_t peak = server.Memory("VmHWM"), grown = peak > before ? peak - before : 0;
    const size_t bound = kSenders * kRequestBound + kSlowReaders * kDownloadBound + kAllocatorSlack;
    EXPECT_LE(grown, bound) << "the server held " << grown / kMiB << " MiB more than before the round";
    EXPECT_LE(slowestLogin.load(), kLongestLogin);
    EXPECT_EQ(refusedLogins, 0);
    std::printf(
        "%d damaged requests beside %d slow downloads of %zu bytes: the server grew by %.1f MiB (bound %zu MiB), "
        "the slowest login took %.0f ms\n",
        sent.load(), kSlowReaders, largest.size, static_cast<double>(grown) / kMiB, bound / kMiB,
        slowestLogin.load() * 1000);
}

}  // namespace
}  // namespace reef::standin
