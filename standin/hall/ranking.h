#pragma once

#include <memory>
#include <vector>

#include "standin/link/link.h"

namespace reef::standin {

/// Every real player of the accounts' file, oldest account first; the asker's as it stands.
std::vector<std::shared_ptr<Player>> RealPlayers(Link& link);

}  // namespace reef::standin
