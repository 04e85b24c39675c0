#include "standin/link/hashing.h"

#include "standin/backend.h"
#include "standin/this_machine.h"
#include "standin/web/limits.h"

namespace reef::standin {
namespace {

// Kept in the accounts' file with the other limits, so that a restart forgives none of them.
constexpr RateLimit kHashesOfAPlayer{"hashes of a player", 12, 60}, kHashesOfAnAddress{"hashes of an address", 24, 60};

}  // namespace

bool MayHash(Link& link) {
    Accounts& accounts = link.backend.accounts;
    const std::string player = std::to_string(link.player->id);
    const bool counted = !IsThisMachine(link.address);
    if (!kHashesOfAPlayer.Allows(accounts, player) || (counted && !kHashesOfAnAddress.Allows(accounts, link.address)))
        return false;
    kHashesOfAPlayer.Count(accounts, player);
    if (counted) kHashesOfAnAddress.Count(accounts, link.address);
    return true;
}

}  // namespace reef::standin
