/*
 * Does the throwing for Fail and the logging for Guard, outside their templates.
 */
#include "engine/base/error.h"

#include "engine/base/log.h"

namespace reef {

void FailWith(fmt::string_view format, fmt::format_args args) { throw Error(fmt::vformat(format, args)); }

void LogCaught(std::string_view where, const std::exception& error) { Log::Error("{}: {}", where, error.what()); }

}  // namespace reef
