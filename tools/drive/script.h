#pragma once

#include "app/client.h"

namespace reef::drive {

/// Plays the script on a fresh client. On a failure it prints the reason, takes a screenshot and returns false.
bool PlayScript(const std::string& scriptPath, ClientOptions options, const std::string& outDir);

}  // namespace reef::drive
