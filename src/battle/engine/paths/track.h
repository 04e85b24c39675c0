#pragma once

#include <string_view>
#include <vector>

/// The groups of fish that the server may call for by name.
namespace reef::Track {

/// One fish of a group. Times are seconds after the group's start.
struct Wave {
    int fishResId = 0;
    float enterTime = 0, exitTime = 0;
    int pathId = 0;
};

/// Loads every track that the list "0" names. A missing track or a malformed row throws, with its track and line, and
/// leaves the loaded tracks as they were.
void Init();
inline void Reload() { Init(); }

/// Adds or replaces one track: a header line, then rows of "kind|enter|exit|path".
void Parse(std::string_view name, std::string_view text);

/// Null for an unknown name.
const std::vector<Wave>* GetWaves(std::string_view name);

}  // namespace reef::Track
