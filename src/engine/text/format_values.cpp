/*
 * Converts script values to format arguments and passes them to FormatList. If the first value is
 * a list, its items replace the whole argument list and any values after it are ignored.
 */
#include "engine/text/format_values.h"

#include "engine/text/format.h"

namespace reef {

std::string FormatValues(std::string_view pattern, std::span<const Value> values) {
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
    return FormatList(pattern, args);
}

}  // namespace reef
