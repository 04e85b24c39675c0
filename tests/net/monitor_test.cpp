/*
 * Checks how the net monitor binds, beats, notices a lost link and finds its way back, with a
 * loopback server at the other end. NotingHost records what the monitor asks of the game and keeps
 * its callbacks, so a test decides when a box closes and how a network check turns out. Run()
 * plays game time by hand, while waiting for the network happens in real time. Frames must be run
 * after such a wait before the monitor learns the news.
 */
#include <gmock/gmock.h>

#include "battle/protocol/game.h"
#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "net/net_center.h"
#include "net/net_monitor.h"
#include "player/me.h"
#include "tests/support/net_fixture.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes what the monitor asks for and leaves its questions open for the test to answer.
struct NotingHost final : MonitorHost {
    void ShowBox(const std::string& text, Callback<void()> gone) override {
        calls.push_back("box " + text);
        closeBox = gone;
    }
    void ShowToast(const std::string& text, float) override { calls.push_back("toast " + text); }
    void LoadScene(std::string_view scene, std::string_view group) override {
        calls.push_back(fmt::format("scene {}/{}", scene, group));
    }
    // The tests answer 0 or -1 to let the monitor retry, and -2 for maintenance, which leads to
    // the login scene.
    void CheckNetwork(Callback<void(int)> answer) override {
        calls.push_back("check");
        answerCheck = answer;
    }
    void OnBound() override { calls.push_back("bound"); }
    void ReleaseBattle() override { calls.push_back("release"); }
    void ForceLogout() override { calls.push_back("logout"); }

    std::vector<std::string> calls;
    Callback<void()> closeBox;
    Callback<void(int)> answerCheck;
};

class LinkMonitor : public testing::Test {
protected:
    LinkMonitor() {
        Log::SetPrintLevel(Log::Level::Error);
        Global::currentScene = "lobby";
        monitor.host.reset(host);
        monitor.Connect("127.0.0.1", server.Port());
        Greet();
    }

    ~LinkMonitor() override {
        monitor.Close();
        World::Clear();
    }

    static void Run(float seconds) {
        // One eighth is exact in binary, so the sum has no rounding error: Run(4.5f) is 36 frames.
        constexpr float kFrame = 0.125f;
        for (float done = 0; done < seconds; done += kFrame) {
            NetCenter::Update();
            EventCenter::Update();
            World::Step(kFrame);
        }
    }

    /// Returns once the client has read `bytes`, which must be one frame.
    void Push(std::string_view bytes) {
        // The count is taken before writing, since the client may read the frame at once. On
        // return the frame is received but not yet handled; that takes a Run().
        const int64_t before = NetCenter::Traffic().received;
        server.Write(bytes);
        AwaitNetwork([=] { return NetCenter::Traffic().received > before; });
    }

    void Greet() {
        server.Accept();
        // The seed is written as raw text, so the codec has to be given the same value by hand.
        server.codec.seed = 0x00aa;
        Push("00aa");
        EXPECT_THAT(server.Read().value(), HasSubstr("bind_user"));
        Run(0.25f);
        EXPECT_TRUE(monitor.CheckState());
        EXPECT_THAT(Calls(), ElementsAre("bound"));
    }

    static void AwaitLoss() {
        AwaitNetwork([] { return !NetCenter::Traffic().open; });
        Run(0.25f);
    }

    std::vector<std::string> Calls() { return std::exchange(host->calls, {}); }

    LoopbackServer server;
    NetMonitor& monitor = NetMonitor::Inst();
    NotingHost* host = new NotingHost;
};

TEST_F(LinkMonitor, BeatsEveryFiveSecondsAndGivesUpOnASilentServer) {
    Game::roomId = 280021234;
    // With the 0.25 s from Greet() this makes 4.75 s, so bind_user is still the only request; at
    // 9.25 s one beat has joined it.
    Run(4.5f);
    EXPECT_EQ(NetCenter::Traffic().queued, 1);
    Run(4.5f);
    EXPECT_EQ(NetCenter::Traffic().queued, 2);
    // The room id 280021234 goes out shortened to 28002, and its first two digits give the game
    // id.
    EXPECT_EQ(server.Read(), R"({"cmd":"heart_beat","params":{"userId":0,"gameId":28,"clientId":")" + Global::clientId +
                                 R"(","roomId":28002}})");
    EXPECT_THAT(Calls(), ElementsAre("toast 网络不给力，正在玩命重连"));

    Push("0000");
    Run(6.5f);
    EXPECT_THAT(Calls(), IsEmpty());
    Run(4);
    EXPECT_THAT(Calls(), ElementsAre(HasSubstr("toast"), "check"));
    EXPECT_FALSE(monitor.CheckState() || NetCenter::Traffic().open);

    host->answerCheck(0);
    host->answerCheck(0);  // a second answer finds the reconnect under way
    // Twenty seconds pass without a new connection, because the reconnect waits for the box to
    // close.
    Run(20);
    EXPECT_THAT(Calls(), ElementsAre("box " + Config::Str("网络连接已断开,正在玩命重连")));
    EXPECT_FALSE(NetCenter::Traffic().open);
    host->closeBox();
    Run(0.125f);
    Greet();
}

TEST_F(LinkMonitor, ACloseInBattleLeadsBackToTheLobbyAndReconnectsASecondLater) {
    int disconnects = 0;
    EventCenter::Listen("socket_disconnect", [&] { ++disconnects; });
    Global::currentScene = "game";
    server.Close();
    AwaitLoss();
    EventCenter::Trigger("socket_connect_error");  // a second report of the same loss
    host->answerCheck(-1);
    EXPECT_THAT(Calls(), ElementsAre("check", "release", "scene lobby/lobby", "box 网络连接已断开，正在重试"));
    EXPECT_EQ(disconnects, 1);

    host->closeBox();
    // After a loss in battle the wait starts when the box closes: 0.75 s is too early, 1.25 s is
    // past the second.
    Run(0.75f);
    EXPECT_FALSE(NetCenter::Traffic().open);
    Run(0.5f);
    Greet();

    EventCenter::Trigger("login_finish");
    Me::exp = 1;
    // The host only notes the scenes it is asked to load, so the test has to move the scene on
    // itself.
    Global::currentScene = "lobby";
    EventCenter::Trigger("login_finish");
    EXPECT_THAT(Calls(), ElementsAre("release", "scene newbie/", "scene lobby/lobby"));
}

TEST_F(LinkMonitor, ALogoutWhileAReconnectWaitsCallsItOff) {
    Global::currentScene = "game";
    server.Close();
    AwaitLoss();
    host->answerCheck(0);
    host->closeBox();
    Run(0.5f);
    // This comes half a second into the wait, and the 1.5 s that follow run past its end.
    monitor.Close();
    Run(1.5f);
    EXPECT_FALSE(NetCenter::Traffic().open);
    EXPECT_FALSE(monitor.CheckState());
}

TEST_F(LinkMonitor, FailedAttemptsRepeatUntilMaintenanceSendsThePlayerToLogin) {
    // Listening stops before the reset, so no retry can get through in between.
    server.StopListening();
    server.Reset();
    for (const std::string text : {"网络连接已断开，正在重试", "网络连接失败，正在重试", "网络连接失败，正在重试"}) {
        AwaitLoss();
        host->answerCheck(0);
        EXPECT_THAT(Calls(), ElementsAre("check", "box " + text));
        host->closeBox();
        Run(0.125f);
    }
    AwaitLoss();
    host->answerCheck(-2);
    host->closeBox();
    EXPECT_THAT(Calls(), ElementsAre("check", "box 服务器正在更新维护，请稍后再试", "scene login/lobby"));
}

TEST_F(LinkMonitor, AForcedLogoutDropsWhatCameWithItEvenRightAfterTheSeed) {
    NetCenter::Listen("note", [] { ADD_FAILURE() << "routed after the logout"; });
    monitor.Connect("127.0.0.1", server.Port());
    server.Accept();
    Push("00aa");
    Push(server.Frame(R"({"cmd": "logout", "error": {"info": "elsewhere"}})"));
    Push(server.Frame(R"({"cmd": "note"})"));
    // No frame has run since Connect(), so the seed, the logout and the note are handled together.
    // The logout wins: neither bound nor a reconnect follows.
    Run(20);
    EXPECT_THAT(Calls(), ElementsAre("logout", "box elsewhere"));
    EXPECT_FALSE(monitor.CheckState() || NetCenter::Traffic().open);
    host->closeBox();
    EXPECT_THAT(Calls(), ElementsAre("scene login/"));
}

TEST_F(LinkMonitor, NewsOfAReplacedConnectionIsIgnored) {
    server.Close();
    AwaitNetwork([] { return !NetCenter::Traffic().open; });
    // No frame has run, so the old loss is still undelivered. Greet() expects bound alone, and a
    // check caused by that loss would fail it.
    monitor.Connect("127.0.0.1", server.Port());
    Greet();
}

TEST_F(LinkMonitor, ASecondMonitorRemovesItself) {
    const Ref<NetMonitor> second = SceneObject::Create("other")->AddComponent<NetMonitor>();
    Run(0.125f);
    EXPECT_FALSE(second);
    EXPECT_EQ(&NetMonitor::Inst(), &monitor);
}

}  // namespace
}  // namespace reef
