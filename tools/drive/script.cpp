/*
 * Plays one Lua script against a newly made client and turns the outcome into a bool. PlayScript
 * seeds the random numbers, settles the options, builds the Session and only then the Lua host,
 * whose functions reach the client through that session. A script fails by throwing, be it from
 * Lua, from a step or from the log check.
 */
#include "tools/drive/script.h"

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/script/lua_host.h"
#include "tools/drive/session.h"

namespace reef::drive {
namespace {

/// What scripts share lies in the folder "lib" beside them: `require "lib.battle"`.
LuaHost::Sources SharedScripts(const std::string& scriptPath) {
    // For a path without a slash, npos + 1 wraps to 0 and the folder is plain "lib".
    const std::string folder = scriptPath.substr(0, scriptPath.rfind('/') + 1) + "lib";
    LuaHost::Sources sources;
    for (const std::string& name : Files::ListTree(folder)) {
        if (name.ends_with(".lua")) sources.emplace("lib/" + name, Files::Read(Files::Inside(folder, name)));
    }
    return sources;
}

uint64_t givenSeed = 1;

}  // namespace

uint64_t GivenSeed() { return givenSeed; }

bool PlayScript(const std::string& scriptPath, ClientOptions options, const std::string& outDir, uint64_t seed) {
    Random::Seed(givenSeed = seed);
    const std::string source = Files::Read(scriptPath);
    // Declared before the session, so the folder outlives the client that keeps its data there.
    const Files::TempFolder scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.Path();
    options.offscreen = options.mute = true;
    Configure(options);

    Session session(options, outDir);
    LuaHost host(SharedScripts(scriptPath));
    host.Import("Drive");
    host.Run(
        "function print(...) local t = table.pack(...) for i = 1, t.n do t[i] = tostring(t[i]) end "
        "say(table.concat(t, '\\t')) end",
        "drive");
    try {
        host.Run(source, scriptPath.substr(scriptPath.rfind('/') + 1));
        // Catches errors logged since the last frame, which no later step would report.
        session.CheckLog();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED: {}\n", error.what());
        fmt::print(stderr, "The screen at that moment: {}\n", session.Shot("failure"));
        return false;
    }
}

}  // namespace reef::drive
