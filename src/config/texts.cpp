#include "config/texts.h"

#include "config/store.h"
#include "engine/base/members.h"
#include "engine/text/strings.h"

namespace reef::Config {
namespace {

/// A script's arguments come as one list, or one by one.
std::string FormatValues(std::string_view key, std::span<const Value> values) {
    if (!values.empty() && values.front().GetKind() == Value::Kind::List) values = values.front().Items();
    std::vector<FormatArg> args;
    for (const Value& value : values) {
        switch (value.GetKind()) {
            case Value::Kind::Bool: args.emplace_back(value.Bool()); break;
            case Value::Kind::Int: args.emplace_back(value.Long()); break;
            case Value::Kind::Real: args.emplace_back(value.Double()); break;
            default: args.emplace_back(value.String());
        }
    }
    return FormatList(Str(key), args);
}

}  // namespace

std::string Str(std::string_view key) {
    const auto found = inst.strs.find(key);
    return found == inst.strs.end() ? std::string(key) : Strings::Replace(found->second, "\\n", "\n");
}

REEF_EXPOSE(Config, s) {
    s.Function("Str", &Str);
    s.Function(
        "StrFormat", +[](std::string_view key, Value a, Value b, Value c, Value d) {
            return FormatValues(key, std::array{a, b, c, d});
        });
}

}  // namespace reef::Config
