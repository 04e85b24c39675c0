#pragma once

#include <string_view>

namespace reef::standin {

class Accounts;

/// At most `most` events for one key (a number, an address, or both) within any stretch of `seconds`. The events are
/// kept in the accounts' file, so that a restart forgives nothing.
struct RateLimit {
    /// Whether the key has room for one more event now.
    bool Allows(Accounts& accounts, std::string_view key) const;
    void Count(Accounts& accounts, std::string_view key) const;

    std::string_view name;  ///< the limit's own, unique among them
    int most;
    int seconds;
};

}  // namespace reef::standin
