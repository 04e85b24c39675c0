#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace reef {

/// The two addresses of the content network, each of the folder that holds the manifest.
struct ContentServers {
    std::string preferred, fallback;

    /// Attempts, counted from 0, take the two in turn.
    std::string Address(std::string_view file, int64_t attempt) const {
        const std::string& server = attempt % 2 == 0 || fallback.empty() ? preferred : fallback;
        return server + "/" + std::string(file);
    }
};

}  // namespace reef
