#include "tools/drive/lock_step.h"

#include <chrono>

#include "net/net_center.h"
#include "standin/backend.h"

namespace reef::drive {
namespace {

constexpr double kPollSeconds = 50e-6;
constexpr std::chrono::seconds kLongestWait(30);

/// The client has one connection at a time, so the two sides agree when they count the same frames on it.
bool Agree(standin::Server& server) {
    const NetTraffic client = NetCenter::Traffic();
    bool agree = false;
    server.With([&](const standin::Backend& backend) {
        if (backend.links.size() != (client.open ? 1 : 0)) return;
        agree =
            !client.open || (backend.links.front().IsOpen() && backend.links.front().framesSent == client.received &&
                             backend.links.front().framesReceived == client.queued);
    });
    return agree;
}

void Settle(standin::Server& server) {
    if (Agree(server)) return;
    const auto limit = std::chrono::steady_clock::now() + kLongestWait;
    do {
        if (std::chrono::steady_clock::now() > limit) Fail("the client and the stand-in have lost step");
        server.Poll(kPollSeconds);
    } while (!Agree(server));
}

}  // namespace

void KeepInStep(standin::Server& server) {
    Settle(server);
    server.Tick();
    Settle(server);
}

}  // namespace reef::drive
