// A server that friends share, against clients on other machines that do not play fair. The loopback addresses from
// 127.0.0.2 up stand for those machines.

#include <atomic>
#include <chrono>
#include <thread>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/io/json_probe.h"
#include "engine/resources/manifest.h"
#include "engine/resources/mount.h"
#include "net/net_center.h"
#include "net/record.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using SteadyClock = std::chrono::steady_clock;
using testing::ElementsAre;

std::string Address(int last) { return fmt::format("127.0.0.{}", last); }

/// Sends the bytes of a request one at a time, every 50 ms, to every socket, until stopped or for a few seconds at
/// most; `dripping` is true until then.
class Drip {
public:
    // The parameter hides the member of the same name, so the thread reads this->sockets, which
    // was filled by the move before the thread began. The sockets belong to the Drip from here on:
    // its destructor closes them, and a test must not.
    explicit Drip(std::vector<int> sockets) : sockets(std::move(sockets)) {
        thread = std::jthread([this](const std::stop_token& stop) {
            // Eighty bytes at 50 ms apart last about 4 s. A run of "G" contains no line end, so
            // the request line stays unfinished all that time. A test that still finds `dripping`
            // true at its end has done its work within those 4 s.
            for (int byte = 0; byte < 80 && !stop.stop_requested(); ++byte) {
                // The server may have closed a socket already; without MSG_NOSIGNAL the write
                // would raise SIGPIPE and end the whole test program.
                for (const int socket : this->sockets) send(socket, "G", 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            dripping = false;
        });
    }
    // The thread is joined before the sockets are closed. In the other order it could still send
    // to a descriptor number that had been closed and given to a new connection.
    ~Drip() {
        thread.request_stop();
        thread.join();
        for (const int socket : sockets) close(socket);
    }

    std::atomic<bool> dripping = true;

private:
    std::vector<int> sockets;
    std::jthread thread;
};

/// The whole answer to the request from that address, status line and all; empty when the server closed without one.
std::string Exchange(const std::string& from, int port, std::string_view request) {
    const int socket = ConnectFrom(from, port);
    // A connection that could not be made reads the same as one closed without an answer: both
    // give "".
    if (socket < 0) return "";
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char bytes[4096];
    // The loop ends early when recv reports the close (0) or an error. If the server leaves the
    // connection open, the call takes its 5 s and returns what has come so far. A round that reads
    // data counts as well, so at most 100 times 4096 bytes are gathered.
    for (int wait = 0; wait < 100; ++wait) {  // up to 5 s
        pollfd polled{socket, POLLIN, 0};
        if (poll(&polled, 1, 50) <= 0) continue;
        const ssize_t got = recv(socket, bytes, sizeof bytes, 0);
        if (got <= 0) break;
        answer.append(bytes, got);
    }
    close(socket);
    return answer;
}

// The target comes without its leading slash: "nowhere" asks for /nowhere. The tests use that path
// as a probe: a 404 shows that the connection was given a place and served, and an empty answer
// that it was turned away.
std::string GetFrom(const std::string& from, int port, const std::string& target) {
    return Exchange(from, port, fmt::format("GET /{} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", target, port));
}

/// The warnings written while it lives.
class Warnings {
public:
    // Observe returns an observer, which is kept here and handed back by the destructor. Two of
    // these must therefore end in the reverse of the order in which they began, as locals of one
    // scope do.
    Warnings()
        : before(Log::Observe([this](Log::Level level, std::string_view line) {
              const std::lock_guard held(lock);
              if (level == Log::Level::Warning) lines.emplace_back(line);
          })) {}
    ~Warnings() { Log::Observe(before); }

    // Returns a copy made under the lock, as a thread of the server may add a line while the test
    // reads.
    std::vector<std::string> Lines() {
        const std::lock_guard held(lock);
        return lines;
    }

private:
    std::mutex lock;
    std::vector<std::string> lines;
    // This stays the last member: its initialiser installs the observer, which may be called from
    // then on and needs `lock` and `lines` to exist already.
    Log::Observer before;
};

/// A feature of the stand-in whose announcement fails for a player whose notes say so, as a fault of its own would.
void FailForTheMarked(Link& link) {
    // Reads the notes through link.player, so it counts on being called for a link whose player
    // has bound. Players without the note pass untouched, which lets the hook stay in place for
    // the other tests.
    if (link.player->notes.Has("announcementFails")) Fail("the announcement failed");
}
// Built at program start, before a test runs, and referred to by no test: constructing it is what
// hands the function over. A test sets the fault off by writing the note into a player's data.
const OnAnnounce kFailsForTheMarked{&FailForTheMarked};

/// Sockets of the game link from each address that go and come back every 50 ms, until stopped.
class Reconnecting {
public:
    // -1 marks an address with no socket yet, so the first round closes nothing. The member is
    // sized before the body moves `addresses` into the thread. An address may be listed more than
    // once: four times the same one keeps four sockets coming back from it.
    Reconnecting(std::vector<std::string> addresses, int port) : sockets(addresses.size(), -1) {
        thread = std::jthread([this, addresses = std::move(addresses), port](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                for (size_t address = 0; address < addresses.size(); ++address) {
                    // The old socket is closed before its successor connects, so an entry holds
                    // one connection at a time. After construction the thread alone touches
                    // `sockets`, which is why they need no lock.
                    if (sockets[address] >= 0) close(sockets[address]);
                    sockets[address] = ConnectFrom(addresses[address], port);
                }
                // Counted after the whole list has been gone through, so rounds == 10 means that
                // ten connections have been tried for each entry.
                ++rounds;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            for (const int socket : sockets) close(socket);
        });
    }

    std::atomic<int> rounds = 0;

private:
    std::vector<int> sockets;
    std::jthread thread;  // last: it stops first
};

// The tests drive the game link from their own thread: it gets on when server->Poll runs, directly
// or through a client's calls. The web services answer without being polled, so Exchange may block
// the test's thread. A test that connects raw sockets to the game port must therefore poll before
// it looks at the result.
class SharedServer : public StandInTest {
protected:
    SharedServer() {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        // Raises the soft limit on open files, and lowers it in no case: a soft limit of 1024
        // under a hard one of 4096 becomes 4096, and under a larger hard one 8192. Both ends of a
        // connection live in this process, so 800 idle sockets alone take about 1600 descriptors.
        files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 8192));
        setrlimit(RLIMIT_NOFILE, &files);
        server->With([&](Backend& backend) { gamePort = backend.gamePort; });
    }

    /// A new guest's login, made without the web services and their limits on guests.
    Json NewGuest() {
        Json login;
        server->With([&](Backend& backend) {
            // `made` gives each guest a name of its own, "guest-1", "guest-2" and so on, so that
            // two calls do not end in one account. The login is for the first role of the new
            // account, with a token issued for that same user id.
            const int userId = backend.accounts.Roles(backend.accounts.CreateGuest(fmt::format("guest-{}", ++made)))[0];
            login = Json::Object({{"userId", userId}, {"authorCode", backend.accounts.IssueToken(userId)}});
        });
        return login;
    }

    /// A guest who binds from that address; its keys tell whether it got in ("room_list" last) or was sent away.
    TestClient& Bind(const std::string& from, const Json& login) { return clients.emplace_back(*server, login, from); }

    /// Sockets of the game link that never bind, that many from each of the addresses.
    std::vector<int> Idle(int firstAddress, int addresses, int each) {
        std::vector<int> sockets;
        for (int address = firstAddress; address < firstAddress + addresses; ++address)
            for (int socket = 0; socket < each; ++socket) sockets.push_back(ConnectFrom(Address(address), gamePort));
        // Gives the server the turns in which it takes up the connections and makes room for them;
        // without these, a count of the waiting links would come too early.
        for (int poll = 0; poll < 40; ++poll) server->Poll(0.001);
        return sockets;
    }

    /// The links that wait to bind.
    size_t Waiting() {
        size_t waiting = 0;
        server->With([&](Backend& backend) {
            // Adds one for a link that is open and has no player. Links that have bound, and
            // closed ones still in the list, add nothing.
            for (const Link& link : backend.links) waiting += link.IsOpen() && !link.player;
        });
        return waiting;
    }

    /// The code of the answer to a union's request.
    static int UnionCode(TestClient& client, std::string_view action, Json params = Json::Object()) {
        // The answer's key is made from the request: "union_apply" is answered under
        // "fish_union_apply". The tests expect 0 for a request that was granted and 1 for one
        // refused.
        client.Ask("fish", action, std::move(params));
        return client.TakeOne(fmt::format("fish_{}", action)).Int("code");
    }

    static bool GotIn(TestClient& client) {
        // This takes the messages out of the client, so a later TakeKeys shows just what came
        // since. Tests rely on that when they expect a lone "logout" afterwards. The check for an
        // empty list must stand before back(), which is undefined on an empty vector.
        const std::vector<std::string> keys = client.TakeKeys();
        return !client.closed && !keys.empty() && keys.back() == "room_list";
    }

    int gamePort = 0, made = 0;
};

TEST_F(SharedServer, OneAddressBindsAHouseholdsWorthAndThisMachineAsManyAsItLikes) {
    for (int guest = 0; guest < 8; ++guest) EXPECT_TRUE(GotIn(Bind(Address(2), NewGuest()))) << guest;
    TestClient& ninth = Bind(Address(2), NewGuest());
    EXPECT_THAT(ninth.TakeKeys(), ElementsAre("logout"));
    EXPECT_TRUE(ninth.closed);
    EXPECT_TRUE(GotIn(Bind(Address(3), NewGuest()))) << "another address has places of its own";
    for (int guest = 0; guest < 12; ++guest) EXPECT_TRUE(GotIn(Bind("127.0.0.1", NewGuest()))) << guest;
}

TEST_F(SharedServer, AnAccountPlaysOneRoleAtATimeAndTheLatestBindWins) {
    const Json guest = LogInGuest("a-family-tablet");
    Call("open/v4/user/role/create", {{"userId", guest.String("userId")}, {"token", guest.String("token")}});
    // The second login from the same device finds the same account, now with the role just
    // created, so its list holds two. Each role has its own id and token, from which loginOf makes
    // a login.
    const Json roles = LogInGuest("a-family-tablet").At("userList");
    ASSERT_EQ(roles.Size(), 2u);
    const auto loginOf = [&](size_t role) {
        return Json::Object({{"userId", roles.At(role).Int("id")}, {"authorCode", roles.At(role).String("token")}});
    };
    TestClient& first = Bind(Address(2), loginOf(0));
    ASSERT_TRUE(GotIn(first));
    TestClient& second = Bind(Address(3), loginOf(1));
    EXPECT_TRUE(GotIn(second));
    // GotIn has already taken what the first client heard, so "logout" is all that may be left.
    // The two binds have different user ids and addresses; what they share is the account.
    EXPECT_THAT(first.TakeKeys(), ElementsAre("logout"));
    EXPECT_TRUE(first.closed);
}

TEST_F(SharedServer, SocketsThatNeverBindAndComeBackCannotKeepAPlayerOut) {
    // Sixteen addresses hold every place that there is to wait in, and try again as soon as they can.
    std::vector<int> idle = Idle(2, 16, 4);
    // The second 64 come from the same addresses and push out the first 64, which stay in `idle`
    // so that the test can close its own ends.
    const std::vector<int> again = Idle(2, 16, 4);
    idle.insert(idle.end(), again.begin(), again.end());
    for (int player = 0; player < 3; ++player) {
        TestClient& client = Bind(Address(100 + player), NewGuest());
        EXPECT_TRUE(GotIn(client)) << player;
    }
    // There are 64 places. The first player pushes out one idle socket, waits as the 64th and
    // leaves on binding: 63. The next two find that place free and give it back in the same way,
    // so the count stays at 63 and does not fall to 61.
    EXPECT_EQ(Waiting(), 63u) << "the oldest of an address went to make room, once";
    for (const int socket : idle) close(socket);
}

TEST_F(SharedServer, AClientThatBindsAtOnceGetsInBesideTwoHundredAddressesThatComeBack) {
    std::vector<std::string> flood;
    for (int address = 1; address <= 200; ++address) flood.push_back(fmt::format("127.0.1.{}", address));
    const Reconnecting reconnecting(flood, gamePort);
    while (reconnecting.rounds < 10) server->Poll(0.001);
    // Each sorts before every address of the flood, and would bind a few milliseconds after its greeting.
    for (const char* from : {"127.0.0.1", "127.0.0.10", "127.0.0.100", "127.0.0.11", "127.0.0.12"}) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int socket = ConnectFrom(from, gamePort);
            char greeting[16];
            // recv with MSG_DONTWAIT gives a negative result while nothing has come, so this polls
            // until the greeting arrives, or for a thousand turns.
            for (int poll = 0; poll < 1000 && recv(socket, greeting, sizeof greeting, MSG_DONTWAIT) < 0; ++poll)
                server->Poll(0.001);
            for (const auto until = SteadyClock::now() + std::chrono::milliseconds(5); SteadyClock::now() < until;)
                server->Poll(0.001);
            // A negative result is the good one: nothing to read and still open. A closed
            // connection would give 0.
            EXPECT_LT(recv(socket, greeting, sizeof greeting, MSG_DONTWAIT), 0) << from << " was closed, " << attempt;
            close(socket);
        }
        EXPECT_TRUE(GotIn(Bind(from, NewGuest()))) << from;
    }
    // A lower bound and no exact number, as the flood's sockets are going and coming while the
    // count is taken.
    EXPECT_GE(Waiting(), 60u) << "the flood held the waiting places meanwhile";
}

TEST_F(SharedServer, IdleSocketsOfThisMachineKeepNoOtherClientOut) {
    std::vector<int> idle;
    // Seventy are more than the 64 places, so the waiting room is full of sockets from this
    // machine before a real client comes.
    for (int socket = 0; socket < 70; ++socket) idle.push_back(ConnectFrom("127.0.0.1", gamePort));
    for (int poll = 0; poll < 40; ++poll) server->Poll(0.001);
    EXPECT_TRUE(GotIn(Bind("127.0.0.1", NewGuest()))) << "a client of this machine";
    EXPECT_TRUE(GotIn(Bind(Address(2), NewGuest()))) << "a client of another machine";
    EXPECT_EQ(Waiting(), 63u) << "the oldest idle sockets went to make room";
    for (const int socket : idle) close(socket);
}

TEST_F(SharedServer, PasswordsAreHashedBesideTheLinkAndEachPlayerAndAddressHasAFewHashesAMinute) {
    const Json chairmanLogin = NewGuest();
    // A pointer, since the chairman binds again after the restart and is then another TestClient.
    TestClient* chairman = &Bind(Address(2), chairmanLogin);
    ASSERT_TRUE(GotIn(*chairman));
    TestClient& bystander = Bind(Address(3), NewGuest());
    ASSERT_TRUE(GotIn(bystander));
    Change(chairman->userId, R"({"gold": 500000})");
    chairman->Ask("fish", "union_create", Json::Object({{"name", "Vault"}}));
    const int unionId = chairman->TakeOne("fish_union_create").Int("unionId");
    // Setting the password is the first hash of the twelve that a player has in a minute. The
    // check further down is the second and the loop from 2 to 11 makes ten more, so the next one
    // is refused.
    ASSERT_EQ(UnionCode(*chairman, "union_setBankPwd", Json::Object({{"pwd", "314159"}})), 0);
    const Json right = Json::Object({{"pwd", "314159"}});
    // Empties what is waiting, or Heard below could be true because of an older message.
    chairman->TakeKeys();

    // The link's thread reads the check and goes on; its answer follows the hash, and comes before the next one's.
    chairman->Ask("fish", "union_verifyPwd", right);
    // Needs no hash and could be answered at once, but has to wait its turn behind the check. That
    // makes the order of the two answers visible.
    chairman->Ask("fish", "union_unionInfo");
    server->Poll(1);
    EXPECT_FALSE(chairman->Heard()) << "answered before a hash could have been made";
    bystander.Sync();
    EXPECT_THAT(chairman->TakeKeys(), ElementsAre("fish_union_verifyPwd", "fish_union_unionInfo"));

    for (int hash = 2; hash < 12; ++hash) EXPECT_EQ(UnionCode(*chairman, "union_verifyPwd", right), 0) << hash;
    EXPECT_EQ(UnionCode(*chairman, "union_verifyPwd", right), 1) << "a thirteenth hash of a player in a minute";
    // This request carries the password as well, so it draws on the same allowance and is refused
    // with the same code.
    EXPECT_EQ(UnionCode(*chairman, "union_bankConsume", Json::Object({{"id", 101}, {"count", 1}, {"pwd", "314159"}})),
              1);

    // Players of one address share its hashes; another address has its own.
    std::vector<TestClient*> members;
    // The first two members share the chairman's address, the third has the bystander's, from
    // which no hash has been asked yet.
    for (const std::string& from : {Address(2), Address(2), Address(3)}) {
        members.push_back(&Bind(from, NewGuest()));
        ASSERT_EQ(UnionCode(*members.back(), "union_apply", Json::Object({{"unionId", unionId}})), 0);
    }
    // The chairman's twelve and these twelve make the 24 of 127.0.0.2. His two refused requests
    // did not count, or the last of these would fail. The second member is then refused at his
    // very first check.
    for (int hash = 0; hash < 12; ++hash) EXPECT_EQ(UnionCode(*members[0], "union_verifyPwd", right), 0) << hash;
    EXPECT_EQ(UnionCode(*members[1], "union_verifyPwd", right), 1) << "the address has had 24";
    EXPECT_EQ(UnionCode(*members[2], "union_verifyPwd", right), 0);

    Restart(Payments::Sheet);
    // The new address has had no hash, so a refusal here can come from the player's own count
    // alone, which must have outlived the restart.
    chairman = &Bind(Address(4), chairmanLogin);
    ASSERT_TRUE(GotIn(*chairman));
    EXPECT_EQ(UnionCode(*chairman, "union_verifyPwd", right), 1) << "a restart forgives no hash";
    Clock::Advance(61);
    EXPECT_EQ(UnionCode(*chairman, "union_verifyPwd", right), 0);
}

// A figure to read, not to assert: the server runs its own threads here, as reefshot-server does.
TEST_F(SharedServer, AnHonestPlayerIsServedWhileOneAddressFloodsWhatCostsTheServerWork) {
    // Declared before the server, so the folder is removed after the server has ended.
    const Files::TempFolder liveData;
    Server live({.dataDir = liveData.Path(), .seed = 7, .experienced = true});
    int livePort = 0;
    std::vector<Json> logins;
    live.With([&](Backend& backend) {
        livePort = backend.gamePort;
        // Nine guests: the first eight become the flooders and the ninth, logins[8], the honest
        // player.
        for (int guest = 0; guest < 9; ++guest) {
            const int userId = backend.accounts.Roles(backend.accounts.CreateGuest(fmt::format("live-{}", guest)))[0];
            logins.push_back(Json::Object({{"userId", userId}, {"authorCode", backend.accounts.IssueToken(userId)}}));
        }
        backend.accounts.SetPassword(backend.accounts.CreateForMobile("13900000001"),
                                     Accounts::Password::Of("a-password"));
    });
    const int webPort = WebPortOf(live);

    // The flooding address binds all the links that it may, in a union whose bank has a password.
    std::list<TestClient> flooders;
    for (int link = 0; link < 8; ++link) flooders.emplace_back(live, logins[link], Address(2)).TakeKeys();
    // Goes through `live` directly, as the fixture's own helpers act on `server`, which is another
    // one.
    live.With([&](Backend& backend) {
        backend.accounts.Load(logins[0].Int("userId"))->Apply(Json::Parse(R"({"gold": 500000})"));
    });
    flooders.front().Ask("fish", "union_create", Json::Object({{"name", "Flood"}}));
    const int unionId = flooders.front().TakeOne("fish_union_create").Int("unionId");
    ASSERT_EQ(UnionCode(flooders.front(), "union_setBankPwd", Json::Object({{"pwd", "314159"}})), 0);
    for (auto member = std::next(flooders.begin()); member != flooders.end(); ++member)
        ASSERT_EQ(UnionCode(*member, "union_apply", Json::Object({{"unionId", unionId}})), 0);
    TestClient honest(live, logins[8], Address(3));
    honest.TakeKeys();

    std::atomic<bool> flooding = true;
    std::atomic<int> webRequests = 0;
    std::vector<std::jthread> flood;
    // The flood's threads take no stop token, so the stop request that a jthread makes in its
    // destructor would not reach them. `flooding` is what ends their loops; if a failed check left
    // the test with it still true, the join would wait without end.
    const struct Stop {
        std::atomic<bool>& flooding;
        ~Stop() { flooding = false; }
    } stop{flooding};  // before the flood is joined, however the test ends
    for (TestClient& flooder : flooders) {
        flood.emplace_back([&] {
            const std::string right = R"({"pwd": "314159"})", store = R"({"id": 101, "count": 1, "pwd": "314159"})";
            while (flooding) {
                // The answers are read and dropped so that they do not pile up. When the socket
                // takes no more, the thread sleeps a millisecond and tries again, which keeps it
                // from spinning.
                flooder.Discard();
                if (!flooder.Writable()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    continue;
                }
                flooder.Ask("fish", "union_verifyPwd", Json::Parse(right));
                flooder.Ask("fish", "union_bankStore", Json::Parse(store));
                flooder.Ask("fish", "union_reSetBankPwd", Json::Object({{"oldPwd", "314159"}, {"pwd", "314159"}}));
                flooder.Ask("fish", "union_list", Json::Object({{"pageNum", 1}}));
                flooder.Ask("item", "list");
                flooder.Ask("game", "match_list");
                // An unfinished JSON body, so the flood also exercises the path on which the
                // server writes a warning.
                flooder.SendBody("{");
            }
        });
    }
    const std::vector<std::string> webFlood = {
        "open/v4/user/ios/checkpd?" + Utils::GetUrlParams({{"mobile", "13900000001"}, {"password", "a-password"}}),
        "open/v4/user/ios/checkpd?" + Utils::GetUrlParams({{"mobile", "13900000001"}, {"password", "wrong"}}),
        "open/v4/user/sendSmsVerifyCode?" + Utils::GetUrlParams({{"mobile", "13900000001"}}),
        "open/v4/user/ios/creategt?" + Utils::GetUrlParams({{"appId", "10010"}, {"uuid", "a-flood"}}),
        "vx3/release/1.280n/android/manifest",
    };
    for (const std::string& target : webFlood) {
        // `target` is copied: webFlood is declared after `flood`, so it is destroyed before the
        // threads are joined if the test is left early.
        flood.emplace_back([&, target] {
            while (flooding) {
                GetFrom(Address(2), webPort, target);
                ++webRequests;
            }
        });
    }
    const Reconnecting unbound(std::vector<std::string>(4, Address(2)), livePort);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    std::vector<double> trips, logInMillis;
    for (int trip = 0; trip < 100; ++trip) {
        const auto started = SteadyClock::now();
        honest.Sync();
        trips.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count());
    }
    for (int login = 0; login < 5; ++login) {
        const auto started = SteadyClock::now();
        const std::string answer =
            GetFrom(Address(3), webPort,
                    "open/v4/user/ios/creategt?" +
                        Utils::GetUrlParams({{"appId", "10010"}, {"uuid", fmt::format("honest-{}", login)}}));
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
        logInMillis.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count());
    }
    flooding = false;
    // Clearing the vector joins the threads, which returns because `flooding` was set to false
    // just before. The counts read below have then stopped growing.
    flood.clear();
    EXPECT_FALSE(honest.closed);

    int served = 0;
    live.With([&](Backend& backend) { served = backend.served["fish/union_verifyPwd"]; });
    std::ranges::sort(trips);
    std::printf(
        "beside a flood of one address (%d checks of the bank's password on its links, %d web requests): an "
        "honest round trip %.1f ms in the median, %.1f ms at most; logins",
        served, webRequests.load(), trips[trips.size() / 2], trips.back());
    for (const double ms : logInMillis) std::printf(" %.0f ms", ms);
    std::printf("\n");
}

TEST_F(SharedServer, WhatALinkMakesThrowClosesThatLinkAndTheOthersGoOn) {
    TestClient& broken = Bind(Address(2), NewGuest());
    TestClient& bystander = Bind(Address(3), NewGuest());
    ASSERT_TRUE(GotIn(broken));
    ASSERT_TRUE(GotIn(bystander));
    // The note that FailForTheMarked looks for. The next announcement to this player throws, while
    // the bystander, who has no such note, must notice nothing, even over a full Tick.
    Change(broken.userId, R"({"notes": {"announcementFails": 1}})");
    broken.TakeKeys();
    broken.Sync();
    EXPECT_TRUE(broken.closed);
    server->Tick();
    EXPECT_TRUE(GotIn(Bind(Address(2), NewGuest())));
    bystander.Sync();
    EXPECT_FALSE(bystander.closed);
}

TEST_F(SharedServer, AFrameLongerThanALinkReadsAheadClosesItsLinkAtOnceWithAReason) {
    Warnings warnings;
    TestClient& client = Join();
    // The leading "ffff" is the frame's length in hexadecimal, the 65535 that the warning names.
    // The filler is four bytes longer than that, so the link is not closed for want of data.
    client.SendBytes("ffff" + std::string(65'539, 'x'));
    client.TakeKeys();
    const std::vector<std::string> lines = warnings.Lines();
    EXPECT_TRUE(client.closed);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::HasSubstr("a frame of 65535 bytes"));
    EXPECT_TRUE(GotIn(Bind("127.0.0.1", NewGuest()))) << "and the link's thread goes on";
}

TEST_F(SharedServer, ALinkWritesAFewWarningsAndThenHowManyMoreThereWere) {
    Warnings warnings;
    TestClient& client = Join();
    for (int body = 0; body < 100; ++body) client.SendBody("{");
    client.Sync();
    Clock::Advance(61);
    client.SendBody("{");
    client.Sync();
    const std::vector<std::string> lines = warnings.Lines();
    // Of a hundred unreadable bodies five are written about and 95 counted. Once the minute has
    // passed, the next one brings two lines, the count and its own warning: 5 + 1 + 1 = 7, with
    // the count at index 5.
    ASSERT_EQ(lines.size(), 5u + 1 + 1);
    EXPECT_NE(lines[5].find("95 more warnings"), std::string::npos) << lines[5];
}

TEST_F(SharedServer, ARequestThatFailsIsAnsweredWithACode) {
    TestClient& client = Join();
    // Both values have the wrong type, text for a number and an array for a count. The valid
    // purchase after it shows that the failure ended neither the link nor its later requests.
    client.Ask("item_fish", "buy", Json::Object({{"itemId", "a lot"}, {"count", Json::Array()}}));
    EXPECT_EQ(client.TakeOne("item_fish_buy").Int("code"), 1);
    client.Ask("item_fish", "buy", Json::Object({{"itemId", 13101}, {"count", 1}}));
    EXPECT_EQ(client.TakeOne("item_fish_buy").Int("code"), 0) << "and the link goes on";
}

// The client's records decide: a request that fails is answered wherever the record of its answer reads a code alone.
TEST(StandInFailedRequests, AreAnsweredWhereverTheClientReadsTheCodeAlone) {
    const JsonProbe::Quiet quiet;
    for (const std::string& key : Request::Keys()) {
        const size_t slash = key.find('/');
        // The smallest answer that a failure could have: a code and whom it concerns, with none of
        // the fields of a success. "item_fish/buy" becomes cmd "item_fish" and action "buy"; a key
        // without a slash is all cmd and gets no action.
        Json result = Json::Object({{"code", 1}, {"gameId", kFishGameId}, {"userId", 100'001}});
        if (slash != key.npos) result.Set("action", key.substr(slash + 1));
        const Json message = Json::Object({{"cmd", key.substr(0, slash)}, {"result", result}});
        bool readable = true;
        try {
            // An answer for which no record is found counts as readable. One whose record throws
            // for want of a field does not, and for that key FailureAnswer must give nothing: the
            // check holds in both directions.
            if (const auto* record = Replies::FindByKey(Utils::GetCmdAction(message))) record->read(message);
        } catch (const std::exception&) {
            readable = false;
        }
        EXPECT_EQ(FailureAnswer(key).has_value(), readable) << key;
    }
}

TEST_F(SharedServer, TheWebServicesSayWhyTheyServeNoRequest) {
    const std::pair<std::string, std::string> cases[] = {
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 2000000\r\n\r\n", "HTTP/1.1 413"},
        {"BREW /x HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 405"},
        {"HEAD /x HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 404"},
        {"GET /vx3/release/%zz HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 400"},
        {"GET /x HTTP/1.1\r\nHost a\r\n\r\n", "HTTP/1.1 400"},
        {"GET /x HTTP/1.0\r\n\r\n", "HTTP/1.0 404"},
        // A client that asks before it sends its body would wait a second for the word to go on.
        {"POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\nab",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404"},
    };
    // The comparison covers the start of the answer alone, so the cases fix the version and the
    // status but not the headers or the body.
    for (const auto& [request, start] : cases) {
        const std::string answer = Exchange("127.0.0.1", WebPortOf(*server), request);
        EXPECT_TRUE(answer.starts_with(start)) << request << " had the answer \"" << answer << '"';
    }
    const std::string manifest = Files::Read(PackedFolder() + "/manifest");
    const std::string head = Exchange("127.0.0.1", WebPortOf(*server),
                                      "HEAD /vx3/release/1.280n/android/manifest HTTP/1.1\r\nHost: a\r\n\r\n");
    // An answer to HEAD has the length that GET would give but ends at the blank line after its
    // headers.
    EXPECT_TRUE(head.starts_with("HTTP/1.1 200") && head.ends_with("\r\n\r\n")) << head;
    EXPECT_NE(head.find(fmt::format("Content-Length: {}\r\n", manifest.size())), head.npos) << head;
}

/// A chunked request of two bytes, with that trailer.
std::string Chunked(std::string_view method, std::string_view trailer, std::string_view header = "") {
    // `header` and `trailer` must be empty or end in "\r\n" themselves, as they are put in as they
    // stand. The zero chunk comes before the trailer, and the closing blank line after it.
    return fmt::format("{} /x HTTP/1.1\r\nHost: a\r\n{}Transfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n{}\r\n",
                       method, header, trailer);
}

/// That many fields, each of a value of that size.
std::string Fields(int count, size_t valueSize) {
    // Fields(1, 3) gives "X-0: vvv\r\n". The number keeps the names apart, and Fields(1000, 20)
    // comes to 28,890 bytes.
    std::string fields;
    for (int field = 0; field < count; ++field)
        fields += fmt::format("X-{}: {}\r\n", field, std::string(valueSize, 'v'));
    return fields;
}

TEST_F(SharedServer, ATrailerSharesTheHeadersLimitAndNoRequestEndsTheServer) {
    const int port = WebPortOf(*server);
    // The fourth request has an added header field of 12,007 bytes and a trailer of 6,007, so it
    // is refused only if the two are counted together. The last hides its length in a chunk's
    // extension, which is neither header nor trailer.
    const struct {
        std::string request;
        std::string_view why;
    } kRefused[] = {
        {Chunked("GET", "X: " + std::string(65'534, 'v') + "\r\n"), "a value too large for a field"},
        {Chunked("POST", std::string(70'000, 'n') + ": v\r\n"), "a name too large for a field"},
        {Chunked("POST", Fields(1000, 20)), "a thousand fields"},
        {Chunked("POST", Fields(1, 6000), Fields(1, 12'000)), "a header and a trailer, within the limit apart"},
        {"POST /x HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n2;" + std::string(40'000, 'e') +
             "\r\nab\r\n0\r\n\r\n",
         "a chunk's line"},
    };
    // The second round shows that the server outlived the first.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [request, why] : kRefused) {
            const std::string answer = Exchange(Address(2), port, request);
            // The client may not hear the answer, as the server closes before it has read the rest.
            EXPECT_TRUE(answer.empty() || answer.starts_with("HTTP/1.1 400")) << why << ": " << answer.substr(0, 80);
        }
    }
    EXPECT_TRUE(Exchange(Address(2), port, Chunked("POST", "X-Sum: 1\r\n")).starts_with("HTTP/1.1 404"))
        << "a trailer of a few bytes is read";
    // The refused gave their places back: the address opens sixteen again.
    std::vector<int> open;
    // Fifteen open sockets and the request after them make sixteen, the whole share of an address.
    // Had a single refused request kept its place, that request would get an empty answer.
    for (int socket = 0; socket < 15; ++socket) open.push_back(ConnectFrom(Address(2), port));
    EXPECT_TRUE(GetFrom(Address(2), port, "nowhere").starts_with("HTTP/1.1 404"));
    for (const int socket : open) close(socket);
}

TEST_F(SharedServer, ThisMachineOpensAHouseholdsWorthOfWebConnections) {
    const int port = WebPortOf(*server);
    std::vector<int> open;
    for (int socket = 0; socket < 64; ++socket) open.push_back(ConnectFrom("127.0.0.1", port));
    EXPECT_EQ(GetFrom("127.0.0.1", port, "nowhere"), "") << "a sixty-fifth";
    EXPECT_TRUE(GetFrom(Address(2), port, "nowhere").starts_with("HTTP/1.1 404")) << "other machines have their own";
    for (const int socket : open) close(socket);
    std::string answer;
    // Repeats because the server learns of the closes on its own time; a try that comes too early
    // gets "" and is made again, for about a second at least.
    for (int attempt = 0; attempt < 50 && answer.empty(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // while the server hears of the closes
        answer = GetFrom("127.0.0.1", port, "nowhere");
    }
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 404")) << answer;
}

TEST_F(SharedServer, ADownloadBelowTheLeastRateIsCutOffAndGivesItsPlaceBack) {
    const std::vector<BundleInfo> bundles = ReadPackedManifest(PackedFolder())->Bundles();
    const BundleInfo& largest =
        *std::max_element(bundles.begin(), bundles.end(), [](const auto& a, const auto& b) { return a.size < b.size; });
    // A second for the largest file, after the time that a request has to arrive.
    SetRules(fmt::format("standin.request_seconds=0.3\nstandin.least_download_rate={}", largest.size));
    const int port = WebPortOf(*server);
    const std::string request =
        fmt::format("GET /vx3/release/1.280n/android/{} HTTP/1.1\r\nHost: a\r\n\r\n", largest.hash);
    std::vector<int> stalled;  // they read nothing, on a line of a few bytes
    // Sixteen stalled downloads take up the address's whole share, so the probe below is answered
    // once one of them has been cut off. With 0.3 s for the request and about 1 s for the file,
    // that is due after some 1.3 s, well within the 4 s allowed.
    for (int socket = 0; socket < 16; ++socket) {
        stalled.push_back(ConnectFrom(Address(2), port, 2048));
        send(stalled.back(), request.data(), request.size(), MSG_NOSIGNAL);
    }
    const auto started = SteadyClock::now();
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both files in full if they
    // differed.
    EXPECT_TRUE(Fetch("vx3/release/1.280n/android/" + largest.hash).body ==
                Files::Read(PackedFolder() + "/" + largest.hash))
        << "a reader who keeps up gets it whole";
    std::string answer;
    while (answer.empty() && SteadyClock::now() - started < std::chrono::seconds(4)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        answer = GetFrom(Address(2), port, "nowhere");
    }
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 404")) << "the stalled downloads kept the address's places";
    std::printf("the places of 16 stalled downloads of %zu bytes came back after %.1f s\n", largest.size,
                std::chrono::duration<double>(SteadyClock::now() - started).count());
    for (const int socket : stalled) close(socket);
}

TEST_F(SharedServer, ConnectionsThatDripHoldUpNoLoginNorDownloadAndOneAddressOpensSixteen) {
    const int port = WebPortOf(*server);
    std::vector<int> slow;  // twice the workers that there once were
    for (int address = 2; address < 6; ++address)
        for (int socket = 0; socket < 16; ++socket) slow.push_back(ConnectFrom(Address(address), port));
    // Drip gets a copy of the descriptors and closes them when it ends, so the test does not close
    // `slow`.
    const Drip drip(slow);
    EXPECT_EQ(GetFrom(Address(2), port, "nowhere"), "") << "a seventeenth connection of one address";

    const auto started = SteadyClock::now();
    EXPECT_EQ(LogInGuest("a-device-of-its-own").Int("code"), 0);
    const std::vector<BundleInfo> bundles = ReadPackedManifest(PackedFolder())->Bundles();
    const BundleInfo& largest =
        *std::max_element(bundles.begin(), bundles.end(), [](const auto& a, const auto& b) { return a.size < b.size; });
    EXPECT_TRUE(Fetch("vx3/release/1.280n/android/" + largest.hash).body ==
                Files::Read(PackedFolder() + "/" + largest.hash));
    EXPECT_TRUE(GetFrom(Address(6), port, "nowhere").starts_with("HTTP/1.1 404"));
    // Still true means that all of the above took less than the drips' 4 s, so none of it was
    // served just because the slow connections had gone.
    EXPECT_TRUE(drip.dripping) << "the requests waited for the drips to end";
    std::printf("login and a download of %zu bytes beside 64 drips: %.0f ms\n", largest.size,
                std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count());
}

TEST_F(SharedServer, LoginsGoThroughWhileSlowConnectionsAndAThousandLinksAreHeld) {
    // 200 binds from 20 addresses, of which eight an address stay, and 800 sockets from 40 more that never bind.
    int bound = 0;
    // The groups have addresses of their own: 10 to 29 bind, 30 to 69 stay idle, 2 to 5 drip and
    // 100 to 104 log in. No group uses up the share of another.
    for (int address = 10; address < 30; ++address)
        for (int guest = 0; guest < 10; ++guest) Bind(Address(address), NewGuest());
    for (TestClient& client : clients) bound += GotIn(client);
    EXPECT_EQ(bound, 20 * 8);
    std::vector<int> idle = Idle(30, 40, 20);
    const int port = WebPortOf(*server);
    std::vector<int> slow;
    for (int address = 2; address < 6; ++address)
        for (int socket = 0; socket < 16; ++socket) slow.push_back(ConnectFrom(Address(address), port));
    const Drip drip(slow);

    std::vector<double> millis;
    for (int player = 0; player < 5; ++player) {
        // Sixteen addresses with four sockets each are 64, as many as there are places to wait in,
        // so each player comes to a full waiting room. The clock starts after this, so it is not
        // part of the time measured.
        const std::vector<int> again = Idle(30, 16, 4);  // the idle ones come back before each login
        idle.insert(idle.end(), again.begin(), again.end());
        const auto started = SteadyClock::now();
        const std::string from = Address(100 + player);
        const std::string answer = GetFrom(
            from, port,
            "open/v4/user/ios/creategt?" + Utils::GetUrlParams({{"appId", "10010"}, {"uuid", "player-" + from}}));
        // The body starts four characters after this blank line. Its "result" is the login that
        // Bind takes, so this player goes the whole way through the web services, unlike those
        // made by NewGuest.
        const size_t body = answer.find("\r\n\r\n");
        ASSERT_NE(body, answer.npos) << "the guest login of " << from << " was not answered";
        const Json login = Json::Parse(answer.substr(body + 4)).At("result");
        ASSERT_EQ(login.Int("code"), 0) << from;
        EXPECT_TRUE(GotIn(Bind(from, login))) << from;
        millis.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count());
    }
    EXPECT_TRUE(drip.dripping) << "the logins waited for the drips to end";
    std::printf("logins beside 64 drips, %d bound links and %zu idle sockets:", bound, idle.size());
    for (const double ms : millis) std::printf(" %.0f ms", ms);
    std::printf("\n");
    for (const int socket : idle) close(socket);
}

}  // namespace
}  // namespace reef::standin
