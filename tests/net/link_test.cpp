/*
 * Runs the network client against a loopback server in the same process and checks what reaches
 * the main thread, the server and the log. Open() takes a connection through connect, seed and
 * bind_user. A test then writes frames or sends requests, waits on NetCenter::Traffic() for the
 * network side, and calls Heard() to deliver what is queued; the wait comes first, since Heard()
 * waits for nothing. The Routing tests need no socket and hand parsed messages straight to
 * NetCenter::OnRecv().
 */
#include <atomic>

#include <gmock/gmock.h>

#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "net/handler.h"
#include "net/link_records.h"
#include "net/net_socket.h"
#include "tests/support/net_fixture.h"

namespace reef {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

/// Notes what reaches the main thread: the socket's events, and the messages "note" and "socket_closed".
class Link : public testing::Test, public Tracked {
protected:
    Link() {
        for (const std::string event : {"connect_finish", "connect_success", "connect_failed", "connect_error",
                                        "not_connected", "recv_heartbeat"}) {
            EventCenter::Listen("socket_" + event, {this, [this, event] { heard.push_back(event); }});
        }
        NetCenter::Listen("note", this, [this](const Json& message) { heard.push_back(message.String("text")); });
        NetCenter::Listen("socket_closed", this, [this] { heard.push_back("closed"); });
        Log::SetPrintLevel(Log::Level::Error);
        Log::Observe([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }

    /// What the connection left queued would reach the next test's listeners.
    ~Link() override {
        // The connection is closed first so that it adds nothing more, and the log observer goes
        // last because until then it writes into this object.
        NetCenter::Close();
        NetCenter::Clear();
        for (int frame = 0; frame < 2; ++frame) EventCenter::Update();
        Log::Observe(nullptr);
    }

    // Messages are routed before events are delivered, so a socket event can be noted after a
    // message that followed it on the wire. The exchange empties the list, so a call returns just
    // what came since the one before.
    Texts Heard() {
        NetCenter::Update();
        for (int frame = 0; frame < 2; ++frame) EventCenter::Update();
        return std::exchange(heard, {});
    }

    // The count takes in the seed, so the first frame after Open() makes it 2.
    static void AwaitFrames(int count) {
        AwaitNetwork([=] { return NetCenter::Traffic().received >= count; });
    }
    static void AwaitEnd() {
        AwaitNetwork([] { return !NetCenter::Traffic().open; });
    }

    // Leaves nothing pending: bind_user has been read on the server and the two connect events are
    // taken, so a test's next Read() and Heard() show its own traffic.
    void Open(LoopbackServer& peer, const std::string& host = "127.0.0.1", uint16_t seed = 0xbeef) {
        NetCenter::Connect(host, peer.Port());
        peer.Accept();
        peer.SendSeed(seed);
        AwaitFrames(1);
        EXPECT_THAT(peer.Read().value(), HasSubstr("bind_user"));
        EXPECT_THAT(Heard(), ElementsAre("connect_finish", "connect_success"));
    }

    std::string Note(const std::string& text) {
        return server.Frame(Json::Object({{"cmd", "note"}, {"text", text}}).Dump());
    }

    LoopbackServer server;
    Texts heard, log;
};

TEST_F(Link, RefusesRequestsUntilTheSeedAndThenBindsFirst) {
    NetCenter::SendHotMessage("without a socket");
    EXPECT_THAT(Heard(), ElementsAre("not_connected"));

    Global::authorCode = "secret";
    Global::originalDeviceId = "phone";
    NetCenter::Connect("127.0.0.1", server.Port());
    server.Accept();
    NetCenter::FireVerify({});
    server.SendSeed(0);
    // Each poll sends again, and tries made before the seed is read are refused. The bind_user
    // request counts as the first in the queue, so a count above 1 means that an eager one was
    // accepted.
    AwaitNetwork([] { return NetCenter::SendHotMessage("eager"), NetCenter::Traffic().queued > 1; });

    EXPECT_EQ(server.Read(), R"({"cmd":"bind_user","params":{"userId":0,"gameId":9999,"clientId":")" +
                                 Global::clientId + R"(","authorCode":"secret","device_id":"phone"}})");
    EXPECT_EQ(server.Read(), "eager");
    server.Write("0000");  // with the seed 0, this is still a heartbeat
    AwaitFrames(2);
    // How often not_connected is heard depends on the number of polls, so just the presence of
    // these events is checked.
    EXPECT_THAT(Heard(), testing::IsSupersetOf({"not_connected", "connect_success", "recv_heartbeat"}));
    NetCenter::Close();
    EXPECT_THAT(log, Not(Contains(HasSubstr("secret"))));
}

TEST_F(Link, ReadsFramesSplitAtAnyByte) {
    Open(server);
    const std::string frames = Note("one") + "0000" + Note("two");
    int received = 1;
    for (size_t cut = 1; cut < frames.size(); ++cut) {
        // The frame before the first piece tells when the client has reached that piece.
        server.Write(Note("lead") + frames.substr(0, cut));
        AwaitFrames(received + 1);
        server.Write(frames.substr(cut));
        // Each round brings four frames: lead, one, the heartbeat and two. From the count 1 left
        // by the seed, the first round waits for 2 and then for 5.
        AwaitFrames(received += 4);
        ASSERT_THAT(Heard(), ElementsAre("lead", "one", "two", "recv_heartbeat")) << cut;
    }
}

TEST_F(Link, ABurstBeyondEveryBufferArrivesWholeAndInOrder) {
    Open(server);
    constexpr int kRequests = 6000;
    // The lengths vary, as request 701 is "701x", and together the requests come to about 2 MB.
    const auto request = [](int i) { return std::to_string(i) + std::string(i % 700, 'x'); };
    for (int i = 0; i < kRequests; ++i) NetCenter::SendHotMessage(request(i));
    EXPECT_FALSE(NetCenter::Traffic().Flushed());  // nothing reads yet

    for (int i = 0; i < kRequests; ++i) ASSERT_EQ(server.Read(), request(i));
    AwaitNetwork([] { return NetCenter::Traffic().Flushed(); });
    EXPECT_EQ(NetCenter::Traffic().sent, kRequests + 1);
}

TEST_F(Link, RefusesARequestLargerThanABufferAndGoesOn) {
    Open(server);
    // With its header this text fills the buffer exactly, so one more byte makes the smallest
    // request that has to be refused.
    const std::string longest(NetSocket::kBufferSize - FrameCodec::kHeaderSize, 'x');
    NetCenter::SendHotMessage(longest + "y");
    NetCenter::SendHotMessage(longest);
    EXPECT_EQ(server.Read(), longest);
    EXPECT_THAT(log, Contains(HasSubstr("refused a request")));
}

TEST_F(Link, AServerCloseComesAfterItsLastMessages) {
    Open(server);
    // A whole frame is followed by the first 9 bytes of another; the unfinished one yields neither
    // a message nor an error.
    server.Write(Note("last") + Note("cut off").substr(0, 9));
    server.Close();
    AwaitEnd();
    NetCenter::SendHotMessage("late");
    EXPECT_THAT(Heard(), ElementsAre("last", "closed", "not_connected"));
}

TEST_F(Link, ADamagedBodyIsASocketErrorButABadBattleFrameIsOnlyDropped) {
    for (const bool compressed : {false, true}) {
        Open(server);
        const std::string damaged = compressed ? server.Frame(R"({"token": secret)") : server.codec.Encode("secret");
        // The battle frames begin with $fs, and the second carries the command byte 0x63, the 99
        // looked for in the log. The note behind them still arrives, while the one behind the
        // damaged body does not.
        server.Write(server.Frame("$fs\2\1") + server.Frame("$fs\x63") + Note("before") + damaged + Note("after"));
        AwaitEnd();
        EXPECT_THAT(Heard(), ElementsAre("before", "connect_error"));
        EXPECT_EQ(server.Read(), std::nullopt);
    }
    EXPECT_THAT(log, Contains(HasSubstr("dropped a battle frame")));
    EXPECT_THAT(log, Contains(HasSubstr("there is no command 99")));
    EXPECT_THAT(log, Not(Contains(HasSubstr("secret"))));
}

TEST_F(Link, AResetUnderBothThreadsIsReportedOnce) {
    Open(server);
    for (int i = 0; i < 200; ++i) NetCenter::SendHotMessage(std::string(10'000, 'x'));
    server.Reset();
    AwaitEnd();
    // Whichever thread does not get the error sees a plain end of the stream, and may be the quicker one.
    EXPECT_THAT(Heard(), ElementsAre(testing::AnyOf("connect_error", "closed")));

    Open(server);
    server.Reset();
    AwaitEnd();
    EXPECT_THAT(Heard(), ElementsAre("connect_error"));
}

TEST_F(Link, AFailedConnectIsReported) {
    server.StopListening();
    for (const auto& [host, port] : {std::pair("127.0.0.1", server.Port()), {"127.0.0.1", 70000}, {"", 1}}) {
        NetCenter::Connect(host, port);
        AwaitEnd();
        EXPECT_THAT(Heard(), ElementsAre("connect_failed")) << host << ":" << port;
    }
}

TEST_F(Link, ReachesNamesAndIpv6) {
    Open(server, "localhost");
    std::optional<LoopbackServer> v6;
    try {
        v6.emplace("::1");
    } catch (const Error&) {
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    Open(*v6, "::1");
}

TEST_F(Link, ASupersededOrClosedSocketReportsNothing) {
    Open(server);
    for (int i = 0; i < 200; ++i) NetCenter::SendHotMessage(std::string(10'000, 'x'));  // leaves a write blocked
    LoopbackServer next;
    // Connecting over a live link replaces it. Open() accepts just the two events of the new
    // connection, so a report from the old one would fail there.
    Open(next, "127.0.0.1", 7);
    server.Reset();
    NetCenter::SendHotMessage("to the new one");
    EXPECT_EQ(next.Read(), "to the new one");

    NetCenter::Close();
    EXPECT_EQ(next.Read(), std::nullopt);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST(LinkFixture, LeavesNothingToTheNextTest) {
    struct Bare : Link {
        void TestBody() override {}
        using Link::AwaitEnd;
        using Link::Heard;
        using Link::Open;
    };
    {
        Bare first;
        {
            // The peer goes first, so the connection ends by itself and its report is still queued
            // when the fixture is destroyed.
            LoopbackServer peer;
            first.Open(peer);
        }
        Bare::AwaitEnd();
    }
    Bare second;
    EXPECT_THAT(second.Heard(), IsEmpty());
}

TEST_F(Link, ConnectingCanBeBrokenOff) {
    server.Stall();
    std::atomic<int> begun = 0;
    Log::Observe([&](Log::Level, std::string_view line) { begun += line == "NetCenter.BeginConnect"; });
    for (int attempt = 1; attempt <= 20; ++attempt) {
        NetCenter::Connect(attempt % 2 ? "127.0.0.1" : "localhost", server.Port());
        // Waiting for the attempt to begin makes the next Connect() interrupt one that is under
        // way, not one still to start.
        AwaitNetwork([&] { return begun == attempt; });
    }
    NetCenter::Close();
    // The observer refers to a local variable and must be gone before the test returns.
    Log::Observe(nullptr);
    EXPECT_THAT(Heard(), IsEmpty());
}

class Routing : public Link {
public:
    void OnLogout(const MsgLogout& msg) { heard.push_back("method " + msg.reason); }

protected:
    Texts Route(std::initializer_list<const char*> messages) {
        for (const char* message : messages) NetCenter::OnRecv(Json::Parse(message));
        return Heard();
    }
};

TEST_F(Routing, KeysComeFromCommandAndActionAndAFailureEndsOnlyItsMessage) {
    for (const std::string key : {"game", "game_move", "logout"}) {
        NetCenter::Listen(key, this, [this, key](const Json& message) {
            // A throw here ends this message before its raw listener is reached; the messages
            // after it go on.
            if (message.Has("fail")) Fail("first listener");
            heard.push_back(key);
        });
        NetCenter::ListenHot(key, {this, [this] { heard.push_back("raw"); }});
    }
    // The key is cmd, or cmd and action joined by an underscore: game with move goes to game_move.
    // A result of 3 has no action and goes to plain game, but an action of null reaches no
    // listener.
    EXPECT_THAT(Route({R"({"cmd": "game", "result": {"action": "move"}})", R"({"cmd": "game", "result": 3})",
                       R"({"result": {}})", R"({"cmd": "game", "fail": 1})", R"({"cmd": "logout", "error": 5})",
                       R"({"cmd": "unheard"})", R"({"cmd": "game", "result": {"action": null}})"}),
                ElementsAre("game_move", "raw", "game", "raw"));
    EXPECT_THAT(log, testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("NetCenter exception: "))));
}

TEST_F(Routing, TypedThenTextThenRawListenersShareOneMessage) {
    std::shared_ptr<const MsgLogout> kept;
    // Registered first but called last: the kinds of listener have their own order, typed, text,
    // raw.
    NetCenter::ListenHot("logout", {this, [this](const Json& message) { heard.push_back(message.String("reason")); }});
    NetCenter::ListenCS(
        "logout", {this, [this](const std::string& key, const std::string& json) { heard.push_back(key + json); }});
    NetCenter::Listen("logout", this, &Routing::OnLogout);
    NetCenter::Listen("logout", this, [&](std::shared_ptr<const MsgLogout> msg) { kept = msg; });
    NetCenter::Listen("logout", this, [&](const Value& record) {
        heard.push_back(&record.As<MsgLogout>() == kept.get() ? "same" : "copy");
    });
    // Listening again with the same method adds no second call but moves it behind the others,
    // hence "same" before "method r".
    NetCenter::Listen("logout", this, &Routing::OnLogout);
    EXPECT_THAT(Route({R"({"cmd": "logout", "reason": "r"})"}),
                ElementsAre("same", "method r", R"(logout{"cmd":"logout","reason":"r"})", "r"));
    EXPECT_EQ(kept->reason, "r");

    NetCenter::Ignore("logout", this, &Routing::OnLogout);
    EXPECT_THAT(Route({R"({"cmd": "logout"})"}), Not(Contains("method ")));
}

int recordsBuilt = 0;

struct MsgCounted : MsgBase {
    static MsgCounted Read(const Json&) { return ++recordsBuilt, MsgCounted(); }
};

REEF_REPLY("test_counted", MsgCounted);

TEST_F(Routing, ARecordIsBuiltOnlyForALivingTypedListener) {
    NetCenter::ListenHot("test_counted", [] {});
    {
        Tracked owner;
        // Two typed listeners share one record, so the first message adds 1. Once the owner is
        // gone, the raw listener alone asks for no record.
        for (int i = 0; i < 2; ++i) NetCenter::Listen("test_counted", &owner, [](const MsgCounted&) {});
        Route({R"({"cmd": "test_counted"})"});
    }
    Route({R"({"cmd": "test_counted"})"});
    EXPECT_EQ(recordsBuilt, 1);
}

Texts families;
void OnFirst() { families.push_back("first"); }
void OnSecond() { families.push_back("second"); }

// InitTestB stands before InitTestA, so a registration in the order of the source would put
// "second" first.
REEF_HANDLERS(InitTestB) { NetCenter::Listen("test_families", &OnSecond); }
REEF_HANDLERS(InitTestA) { NetCenter::Listen("test_families", &OnFirst); }

TEST_F(Routing, HandlerFamiliesRegisterOnceInTheOrderOfTheirNames) {
    Handler::Init();
    Handler::Init();
    Route({R"({"cmd": "test_families"})"});
    EXPECT_THAT(families, ElementsAre("first", "second"));
}

}  // namespace
}  // namespace reef
