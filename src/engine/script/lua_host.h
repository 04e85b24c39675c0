#pragma once

#include <map>

#include "engine/base/value.h"

namespace reef {

class LuaState;

/// A Lua interpreter without files or processes, which loads source text only. Its scripts reach every described class
/// and every REEF_EXPOSE name (docs/scripting.md). A script's error is thrown as an Error with its file and line.
/// Functions that it has handed out do nothing once it is gone.
class LuaHost {
public:
    /// By path, such as "login/panel.lua", which a script loads with `require "login.panel"`.
    using Sources = std::map<std::string, std::string, std::less<>>;

    explicit LuaHost(Sources sources = {});
    ~LuaHost();
    LuaHost(const LuaHost&) = delete;
    LuaHost& operator=(const LuaHost&) = delete;

    /// Both give the chunk's first result. A module runs only once.
    Value Run(std::string_view source, std::string_view fileName);
    Value Require(std::string_view module);

    /// The value at a dotted path of globals, such as "HotGame.Main.Start"; null when there is none.
    Value Global(std::string_view path);
    void SetGlobal(std::string_view name, const Value& value);

    /// Makes each function of a REEF_EXPOSE name a global of its own.
    void Import(std::string_view exposedName);

private:
    std::shared_ptr<LuaState> state;
};

}  // namespace reef
