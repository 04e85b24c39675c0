/*
 * Follows the game's central object through start and frames. It checks the version text, the
 * order of work within a frame, the frame rate meter, what a repeated start does, and the event
 * for a new day. Time is driven by the tests through World::Step, and servers are stood in for by
 * a local web server and a net fixture.
 */
#include "core/global.h"

#include <gmock/gmock.h>

#include "config/fish.h"
#include "core/actions/action.h"
#include "core/analytics/bi.h"
#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/fps.h"
#include "core/utils/server_clock.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "net/net_center.h"
#include "net/routing.h"
#include "player/me.h"
#include "tests/support/client_fixture.h"
#include "tests/support/net_fixture.h"
#include "tests/support/test_web_server.h"

namespace reef {
namespace {

using testing::ElementsAre;

// The login screen shows the one version that the programs print for --version.
TEST(Global, ShowsTheVersionOfTheBuild) {
    EXPECT_EQ(Global::displayVersion, "v" REEF_VERSION);
    EXPECT_DOUBLE_EQ(Me::HandlerGetDisplayVersion(), 1.28);
}

TEST(Global, PumpsRepliesThenEventsThenActionsInOneFrame) {
    std::string order;
    const ObjectRef global = Global::Inst();
    EventCenter::Listen("posted", [&] {
        order += "event ";
        RunAction(global, GAction::CallFunc([&] { order += "action"; }));
    });
    NetCenter::ListenHot("hello", [&] { order += "reply "; });
    EventCenter::Post("posted");
    // A posted event arrives one pump late, so this frame makes it due in the next, together with
    // the reply. That frame must then handle the reply, the event and the action which the event
    // has just started.
    World::Step(0.025f);
    NetCenter::OnRecv(Json::Object({{"cmd", "hello"}}));
    World::Step(0.025f);
    EXPECT_EQ(order, "reply event action");
    EXPECT_EQ(Global::Inst(), global);
}

TEST(Global, MetersTheFrameRateOverTwoWindows) {
    const Ref<FPS> meter = Global::Inst()->GetComponent<FPS>();
    World::Step(1 / 16.f);
    // A single frame is too little to show a rate.
    EXPECT_EQ(meter->fps, "");
    while (Time::Frame() < 120) World::Step(Time::Frame() < 60 ? 1 / 16.f : 1 / 64.f);
    // The first 60 frames last 1/16 s and the next 60 last 1/64 s. The short window sees the fast
    // ones alone, at 64 a second. The long one sees all 120 in 3.75 + 0.9375 = 4.6875 s, which is
    // 25.6 a second.
    EXPECT_GT(FPS::fps1, 50);
    EXPECT_NEAR(FPS::fps2, 25.6f, 0.5f);
}

using StartGame = ClientFixture;

// The trial and the launcher may both start the game in one process.
TEST_F(StartGame, ASecondStartReadsNoTableAgainAndKeepsTheListenersAndTheSound) {
    Global::StartGame();
    const auto listeners = [] {
        std::vector<int> counts;
        for (const std::string& key : NetCenter::ListenedKeys()) counts.push_back(NetCenter::ListenerCount(key));
        return counts;
    };
    const auto before = listeners();
    // The row's address is kept, not its content: a table read again would normally place its rows
    // elsewhere.
    const auto fish = &*Config::GetFish(1101);
    Audio::PlayMusic("bg_lobby");
    World::Step(0.1f);
    ASSERT_EQ(AudioEngine::NowSounding().size(), 1u);

    Global::StartGame();
    World::Step(0.1f);
    EXPECT_EQ(listeners(), before);
    EXPECT_EQ(&*Config::GetFish(1101), fish);
    // Still one sound, so the second start neither stopped the lobby music nor began it twice.
    EXPECT_EQ(AudioEngine::NowSounding().size(), 1u);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(StartGame, ReportsTheFreeSpaceInWholeMegabytesOnceThePlayerConsented) {
    TestWebServer collector;
    BI::Inst().InitULR(collector.Url("/api/bilog5/ga"));
    Global::StartGame();
    // Waits for pending requests; without it the list could be empty merely because nothing had
    // arrived yet.
    FinishHttp();
    EXPECT_TRUE(collector.Requests().empty()) << "reported before the player's consent";

    Me::privacyChecked = true;
    Global::StartGame();
    FinishHttp();
    const auto requests = collector.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The record is the one part of a multipart form.
    const std::string& body = requests[0].body;
    // Cuts from the first opening brace to the last closing one, which drops the form's boundaries
    // and headers around the record.
    const Json record = Json::Parse(body.substr(body.find('{'), body.rfind('}') - body.find('{') + 1));
    EXPECT_EQ(record.String("event"), "120221");
    EXPECT_EQ(record.String("user_id"), std::to_string(kUserId));
    // The default of -1 tells a missing field from a real 0.
    EXPECT_EQ(record.Get("properties").Int("FreeSpace", -1), 0);
}

TEST(NextDay, FiresOnceTenSecondsAfterTheServersMidnight) {
    NetFixture net;
    Clock::SetUtcOffset(8 * kSecondsPerHour);
    Clock::Simulate(0);
    // The server's clock starts ten seconds before midnight, in the UTC+8 zone set above. Midnight
    // is at 10 s and the event ten seconds later, at 20 s, so there is none by 19.5 s and one by
    // 21 s.
    Utils::SetServerTime(static_cast<double>(DateTime::Parse("2024-03-05 23:59:50").LocalToUnixMs()) / kMsPerSecond);
    int days = 0;
    EventCenter::Listen(Events::NEXT_DAY_TRIGGER, [&] { ++days; });
    Utils::ListenNextDay();
    // A second call must not make the event fire twice.
    Utils::ListenNextDay();
    while (Time::Now() < 19.5) World::Step(0.1f);
    EXPECT_EQ(days, 0);
    while (Time::Now() < 21) World::Step(0.1f);
    EXPECT_EQ(days, 1);
    EXPECT_THAT(net.SentKeys(), ElementsAre(testing::_, "game/new_activity"));
}

}  // namespace
}  // namespace reef
