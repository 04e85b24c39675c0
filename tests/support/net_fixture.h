#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "tests/support/loopback_server.h"

namespace reef {

/// Spins until the network threads have made `done` true; throws when they never do.
void AwaitNetwork(const std::function<bool()>& done);

/// A ready connection for tests of records, handlers and windows. Make one a member of the test's fixture.
///
///     Handler::Init();
///     net.Reply("game", R"({"action": "hitNian", "reason": 0})");
///     EXPECT_THAT(net.SentKeys(), ElementsAre("game/enterCNYDefend"));
class NetFixture {
public:
    NetFixture();
    ~NetFixture();

    /// Takes a further connection that the client has started to `server`, as far as its "bind_user".
    void Greet();

    /// Routes {"cmd": cmd, "result": result} at once. A whole routing key serves as `cmd` when there is no "action".
    void Reply(std::string_view cmd, std::string_view result);
    /// Routes a whole message at once.
    void Feed(std::string_view message);

    /// The JSON requests sent since the last of these calls, in order, each whole or as "cmd/action" ("cmd" when it
    /// has no action). A binary frame shows as {"cmd": "fire_verify" | "catch_verify" | "catch_verify2", "params": its
    /// fields}.
    std::vector<Json> Sent();
    std::vector<std::string> SentKeys();
    /// The "params" of the one request sent since the last call; throws when there is not exactly one.
    Json SentParams();

    /// The bodies themselves.
    std::vector<std::string> SentBodies();

    LoopbackServer server;

private:
    int64_t taken = 0;
};

}  // namespace reef
