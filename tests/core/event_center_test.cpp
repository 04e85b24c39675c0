/*
 * Checks the event center's two ways of delivery: Trigger calls the listeners at once, while Post
 * queues an event for a later Update. Each probe adds its letter to one shared string, so a single
 * comparison shows who was called and in which order. The tests cover listeners that come and go,
 * even during a delivery, errors thrown by listeners, and posts from another thread.
 */
#include "core/events/event_center.h"

#include <thread>

#include <gmock/gmock.h>

#include "core/global.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr std::string_view kEvent = "event";

class EventCenterTest : public testing::Test {
protected:
    struct Probe : Tracked {
        Probe(std::string& heard, char letter) : heard(heard), letter(letter) {}

        void Hear() { heard += letter; }
        void HearAndFail() {
            // The letter is added before the failure, which proves that the listener was reached.
            Hear();
            Fail("boom");
        }

        std::string& heard;
        char letter;
    };

    std::string Raise() {
        heard.clear();
        EventCenter::Trigger(kEvent);
        return heard;
    }

    // Declared before the probes, which keep a reference to it, so it is built before them and
    // outlives them.
    std::string heard;
    Probe a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

TEST_F(EventCenterTest, HoldsAListenerOnceAndOnlyWhileItsOwnerLives) {
    EventCenter::Listen(kEvent, &a, &Probe::Hear);
    EventCenter::Listen(kEvent, &b, &Probe::Hear);
    EventCenter::Listen(kEvent, &a, &Probe::Hear);
    {
        Probe brief(heard, 'x');
        EventCenter::Listen(kEvent, &brief, &Probe::Hear);
        // Listening again moved `a` behind `b` instead of adding it twice. When the block ends,
        // `brief` dies and its listener goes with it.
        EXPECT_EQ(Raise(), "bax");
    }
    EventCenter::Ignore(kEvent, &a, &Probe::Hear);
    // `c` never listened; ignoring it must change nothing.
    EventCenter::Ignore(kEvent, &c, &Probe::Hear);
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventCenterTest, ChangesDuringADeliveryCountFromTheNext) {
    EventCenter::Listen(kEvent, &a, [&] {
        EventCenter::Ignore(kEvent, &b, &Probe::Hear);
        EventCenter::Listen(kEvent, &c, &Probe::Hear);
        // Adds a hundred other events while this one is being delivered, so the delivery must not
        // depend on the event table staying as it was.
        for (int i = 0; i < 100; ++i) EventCenter::Listen(std::to_string(i), &c, &Probe::Hear);
    });
    EventCenter::Listen(kEvent, &b, &Probe::Hear);
    // `b` was removed and `c` added during this delivery, yet `b` is still called and `c` is not;
    // the second Raise shows the change.
    EXPECT_EQ(Raise(), "b");
    EXPECT_EQ(Raise(), "c");
}

TEST_F(EventCenterTest, AnErrorIsSilentWhenTriggeredAndLoggedWhenPosted) {
    std::vector<std::string> log;
    Log::Observe([&](Log::Level, std::string_view line) { log.emplace_back(line); });
    EventCenter::Listen(kEvent, &a, &Probe::HearAndFail);
    EventCenter::Listen(kEvent, &b, &Probe::Hear);
    EventCenter::ListenCS(kEvent, &c, &Probe::Hear);
    // The failure of `a` keeps `b` from being called but not `c`, which was added through
    // ListenCS.
    EXPECT_EQ(Raise(), "ac");
    EXPECT_THAT(log, ElementsAre());

    heard.clear();
    EventCenter::ListenCS("next", [&](const std::string& name, const Args&) { heard += " " + name; });
    EventCenter::Post(kEvent);
    EventCenter::Post("next");
    EventCenter::Update();
    EventCenter::Update();
    // When posted, the failure also ends the delivery to `c`, but the next event in the queue
    // still arrives. The first Update delivers nothing yet, hence two.
    EXPECT_EQ(heard, "a next");
    EXPECT_THAT(log, ElementsAre(StartsWith("EventCenter exception: boom\nstacktrace: ")));
    Log::Observe({});

    // With this switched off the error reaches whoever triggered the event.
    Global::enableHandleEventException = false;
    EXPECT_THROW(Raise(), Error);
}

TEST_F(EventCenterTest, PostsArriveInOrderOnePumpLate) {
    EventCenter::Listen(kEvent, [&](const Args& args) {
        heard += args.String(0);
        if (heard == "1") EventCenter::Post(kEvent, {"3"});
    });
    // Joining the thread before the next post fixes the order of 1 and 2.
    std::thread([] { EventCenter::Post(kEvent, {"1"}); }).join();
    EventCenter::Post(kEvent, {"2"});
    // The first Update delivers nothing, the second brings 1 and 2, and the third brings the 3
    // that was posted during the second.
    for (const char* soFar : {"", "12", "123", "123"}) {
        EventCenter::Update();
        EXPECT_EQ(heard, soFar);
    }
}

}  // namespace
}  // namespace reef
