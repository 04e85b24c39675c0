// What the hot-update module may use of the global state, the bus, the log and the analytics.

#include "core/analytics/bi.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "core/logging.h"
#include "engine/base/members.h"
#include "engine/io/json_value.h"
#include "engine/text/format_values.h"

namespace reef {
namespace {

/// Scripts give a format's arguments as one list.
template <void (*write)(std::string_view)>
void WriteFormatted(std::string_view format, const Value& arguments) {
    // The script's whole list travels as a single value: the braces make a span of length one over
    // it.
    write(FormatValues(format, {&arguments, 1}));
}

// A null list means a report without pairs. Otherwise the elements are taken in order, keys and
// values alternating, as in {"key", 1}.
BI::Pairs ToPairs(const Value& list) { return list.IsNull() ? BI::Pairs() : ToJson(list).Elements(); }

}  // namespace

// Variables are bound by address, so a script sees the current value and not one from start-up.
// The header's rule about `authorCode`, `clientId` and `gameId` during connection set-up holds for
// scripts that assign them too.
REEF_EXPOSE(Global, s) {
    using namespace Global;
    s.Variable("currentScene", &currentScene);
    s.Variable("clientId", &clientId);
    s.Variable("token", &token);
    s.Variable("buildVer", &buildVer);
    s.Variable("displayVersion", &displayVersion);
    s.Variable("platform", &platform);
    s.Variable("loginTypeAuto", &loginTypeAuto);
    s.Variable("jwttoken", &jwttoken);
    s.Variable("userPwd", &userPwd);
    s.Variable("authorCode", &authorCode);
    s.Variable("userList", &userList);
    s.Variable("loginTypeLeft", &loginTypeLeft);
    s.Variable("loginTypeRight", &loginTypeRight);
    s.Variable("disableCSButton", &disableCSButton);
    s.Variable("srvUrl", &srvUrl);
    s.Variable("cdnVer", &cdnVer);
    s.Variable("gameId", &gameId);
    s.Variable("fishGameId", &fishGameId);
    // Bound as a property because `verified` is a function and has no variable to point at.
    s.Property("verified", &verified);
}

REEF_EXPOSE(EventCenter, s) {
    using namespace EventCenter;
    // The plus sign turns the lambda into a plain function pointer, from which the binding can
    // read the parameter types.
    s.Function(
        "Listen", +[](std::string_view event, Listener listener) { Listen(event, std::move(listener)); });
    s.Function(
        "Ignore", +[](std::string_view event, Listener listener) { Ignore(event, listener); });
    s.Function("Trigger", &Trigger);
}

REEF_EXPOSE(GameLogger, s) {
    s.Function("Info", &GameLogger::Info);
    s.Function("LogError", &GameLogger::LogError);
    // Instantiated with an empty argument pack, so it takes the format alone; it writes nothing in
    // any case.
    s.Function("LogFormat", &GameLogger::LogFormat<>);
    s.Function("InfoFormat", &WriteFormatted<GameLogger::Info>);
    s.Function("LogWarningFormat", &WriteFormatted<GameLogger::LogWarning>);
}

// There is one reporter, so scripts call it by its class: BI.ReportBi(id, {"key", 1}).
REEF_EXPOSE(BI, s) {
    // The wrapper fetches the one reporter on each call, so scripts need no object of their own.
    s.Function(
        "ReportBi", +[](int id, const Value& pairs) { BI::Inst().ReportBi(id, ToPairs(pairs)); });
    s.Function(
        "ReportBiJustOnce", +[](int id, const Value& pairs) { BI::Inst().ReportBiJustOnce(id, ToPairs(pairs)); });
}

}  // namespace reef
