#pragma once

#include <map>
#include <string>

/// What some pushes leave behind for later handlers and for scripts.
namespace reef::Handler {

// The god of wealth's pool.
inline int goldOfWealthValue = 0;
inline int goldOfWealthType = 0;
inline int goldOfWealthLevel = 1;
inline int maxValue = 0;

// The divine bull's pool.
inline int shenniuValue = 0;
inline int shenniuType = 0;
inline int shenniuMaxValue = 0;

/// The marquee scopes that this client shows, under "scope" and "scope2". Empty until the first game data.
inline std::map<std::string, std::string> gameType;

}  // namespace reef::Handler
