#pragma once

#include <string>
#include <vector>

namespace reef {

struct PackOptions {
    /// Holds content/ and hot/.
    std::string root;
    /// Receives the packed content.
    std::string out;
    /// Keeps the signing key and the note of the last good run. It is never shipped.
    std::string state;
    std::string cache;
};

struct PackOutcome {
    /// Each as "path:line: message". With any, the packed folder is left as it was.
    std::vector<std::string> problems;
    /// Nothing had changed since the last good run.
    bool upToDate = false;
    int version = 0;
    size_t assets = 0;
};

/// Converts, checks and publishes a project's content.
PackOutcome Pack(const PackOptions& options);

}  // namespace reef
