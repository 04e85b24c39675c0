/*
 * Packs the Lua sources of one folder into a single asset and checks that each of them compiles. A
 * source with a syntax error is refused with its line, and the loop goes on to the next.
 */
#include <memory>

#include <lauxlib.h>
#include <lua.h>

#include "engine/resources/location.h"
#include "engine/resources/source_pack.h"
#include "engine/text/strings.h"
#include "tools/pack/step.h"

namespace reef {
namespace {

constexpr std::string_view kFolder = "hot/";

void CheckSyntax(PackRun& run, const std::string& name, const std::string& text) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    // Loading compiles the chunk without running it, and the mode "t" accepts source text but no
    // precompiled chunk.
    if (luaL_loadbufferx(lua.get(), text.data(), text.size(), "=", "t") == LUA_OK) return;

    // With a nameless chunk the message reads ":line: what".
    const std::string_view message = lua_tostring(lua.get(), -1);
    const size_t colon = message.find(": ");
    const auto line = Strings::TryParseInt(message.substr(1, colon - 1));
    run.Refuse(name, line.value_or(1), line ? message.substr(colon + 2) : message);
}

void PackHotModule(PackRun& run) {
    SourcePack::Sources sources;
    for (const std::string& name : run.Take(kFolder, ".lua")) {
        const std::string text = run.Read(name);
        CheckSyntax(run, name, text);
        // Keyed without the folder: "hot/ui/a.lua" becomes "ui/a.lua".
        sources.emplace(name.substr(kFolder.size()), text);
    }
    run.Emit(std::string(kHotModuleAsset), SourcePack::Encode(sources));
}

const PackStep kStep{"hot module", PackHotModule};

}  // namespace
}  // namespace reef
