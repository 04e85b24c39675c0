/*
 * Turns text keys into player-facing text from the loaded language table, plain or with up to four
 * values filled in.
 */
#include "config/texts.h"

#include "config/store.h"
#include "engine/base/members.h"
#include "engine/text/format_values.h"
#include "engine/text/strings.h"

namespace reef::Config {

std::string Str(std::string_view key) {
    const auto found = inst.strs.find(key);
    // The table writes a line break as a backslash followed by n; both characters become one real
    // break. A key returned for want of a text is not converted.
    return found == inst.strs.end() ? std::string(key) : Strings::Replace(found->second, "\\n", "\n");
}

REEF_EXPOSE(Config, s) {
    s.Function("Str", &Str);
    s.Function(
        "StrFormat", +[](std::string_view key, Value a, Value b, Value c, Value d) {
            return FormatValues(Str(key), std::array{a, b, c, d});
        });
}

}  // namespace reef::Config
