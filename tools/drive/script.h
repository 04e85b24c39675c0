#pragma once

#include "app/client.h"

namespace reef::drive {

/// Plays the script on a fresh client, with the random numbers of `seed`. On a failure it prints the reason, takes a
/// screenshot and returns false.
bool PlayScript(const std::string& scriptPath, ClientOptions options, const std::string& outDir, uint64_t seed);

/// The seed of the script that plays.
uint64_t GivenSeed();

}  // namespace reef::drive
