#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace reef {

/// Results of slow work by the digest of their inputs. Any number of threads, packers and checkouts may share a folder.
class ResultCache {
public:
    explicit ResultCache(std::string folder) : folder(std::move(folder)) {}

    /// What `make` gave for this key before, or gives now.
    std::string Get(std::string_view key, const std::function<std::string()>& make) const;

    /// Removes the entries that nobody has asked for in a long time.
    void Prune() const;

private:
    std::string folder;
};

}  // namespace reef
