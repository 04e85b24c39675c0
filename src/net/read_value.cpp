/*
 * Serves ReadMap: parses member names into integer keys, `wide` for types larger than int, and
 * reports repeated keys.
 */
#include "net/read_value.h"

#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace reef::detail {

int64_t ParseMapKey(const std::string& name, bool wide) {
    return wide ? Strings::ParseLong(name) : Strings::ParseInt(name);
}

void FailRepeatedKey(const std::string& name) { Fail("the key \"{}\" comes twice", name); }

}  // namespace reef::detail
