/*
 * Runs Lua chunks through a script host and checks what crosses between them and C++. The table
 * described under `Reef` gives scripts a counter, a signal to join and leave, and a JSON reply, so
 * a script's effects are read back through `pearls`. The counter and the signal outlive each test.
 */
#include "engine/script/lua_host.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/io/json.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

using testing::HasSubstr;

int64_t pearls = 0;
Signal<int> onTide;

REEF_EXPOSE(Reef, s) {
    s.Variable("pearls", &pearls);
    s.Function(
        "Listen", +[](Callback<void(int)> listener) { onTide.Add(listener); });
    // The function arrives in a separate call from the one to Listen, so removal works only if two
    // conversions of one Lua function compare equal.
    s.Function(
        "Ignore", +[](Callback<void(int)> listener) { onTide.Remove(listener); });
    s.Function(
        "Reply", +[] { return Json::Parse(R"({"ids": [4, 5000000000]})"); });
}

TEST(LuaHost, ScriptsReachDescribedMembers) {
    LuaHost host(LuaHost::Sources{{"sea/depth.lua", "return {metres = 7}"}});
    host.Run(R"(
        local root = World.Create("root")
        local child = World.Create("child", root)
        root.localPosition = Vec2(1, 2) * 3
        assert(child.position.y == 6 and root:Find("child") == child and root:Find("nobody") == nil)
        Reef.pearls = Reef.Reply().ids[2] + require("sea.depth").metres
        kept = child)",
             "test.lua");
    // Lua counts from 1, so ids[2] is 5000000000, and the module adds 7. The sum would not survive
    // a 32-bit conversion.
    EXPECT_EQ(pearls, 5'000'000'007);

    World::Clear();
    // `kept` is a Lua global, so the handle outlives both its chunk and the object.
    EXPECT_FALSE(host.Run("return IsAlive(kept)", "test.lua").Bool());
    EXPECT_THAT([&] { host.Run("\nreturn kept.name", "test.lua"); },
                testing::ThrowsMessage<Error>(HasSubstr("test.lua:2: use of a missing or destroyed object")));
}

TEST(LuaHost, AFunctionKeepsItsIdentityAndFallsSilentWithItsHost) {
    pearls = 0;  // whatever an earlier test left
    {
        LuaHost host;
        host.Run(R"(
            local function add(n) Reef.pearls = Reef.pearls + n end
            local function spoil() Reef.pearls = -1 end
            Reef.Listen(add) Reef.Listen(add) Reef.Listen(spoil) Reef.Ignore(spoil))",
                 "test.lua");
        // `add` joined twice but counts once, giving 5 and not 10; `spoil` would have left -1.
        onTide.Emit(5);
    }
    onTide.Emit(100);
    EXPECT_EQ(pearls, 5);
}

TEST(LuaHost, TheSandboxHasNoFilesProcessesOrBytecode) {
    LuaHost host;
    const std::string bytecode = host.Run("return string.dump(function() end)", "test.lua").String();
    // The last entries are a misspelt member, a value of the wrong type, a table that contains
    // itself and a precompiled chunk.
    for (const std::string& source : std::vector<std::string>{
             "io.open('x')", "os.execute('x')", "load('return 1')", "dofile('x')", "require 'os'", "debug.getinfo(1)",
             "Reef.perls = 1", "Reef.pearls = {}", "local t = {} t.t = t return t", bytecode}) {
        EXPECT_THROW(host.Run(source, "test.lua"), Error) << source;
    }
    EXPECT_EQ(host.Run("return 6 * 7", "test.lua").Int(), 42);
}

}  // namespace
}  // namespace reef
