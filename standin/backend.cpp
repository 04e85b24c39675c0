#include "standin/backend.h"

#include "engine/base/clock.h"
#include "engine/io/big_endian.h"
#include "engine/io/crypto.h"
#include "engine/resources/mount.h"
#include "engine/text/date_time.h"
#include "engine/text/strings.h"

namespace reef::standin {
namespace {

uint64_t SystemSeed() { return BigEndianReader(Crypto::RandomBytes(sizeof(uint64_t))).I64(); }

}  // namespace

Backend::Backend(const ServerOptions& options)
    : catalogue(PackedFolder()),
      accounts(options.dataDir + "/server/accounts.sqlite", options.experienced, catalogue.ItemCaps()),
      random(options.seed.value_or(SystemSeed())),
      contentFolder(PackedFolder()),
      smsToTerminal(options.smsToTerminal),
      payments(options.payments) {
    // A new role prepared with experience starts at the level that it has earned, as one that played for it would.
    Player& newcomer = accounts.newcomer;
    while (catalogue.PassesLevel(newcomer.level, newcomer.exp)) ++newcomer.level;
    if (options.gameAddress.empty()) return;
    // The last colon splits, so "a:b:9000" gives host "a:b" and port 9000. A port that does not
    // parse becomes 0 and fails the range check below.
    const size_t colon = options.gameAddress.rfind(':');
    gameHost = options.gameAddress.substr(0, colon);
    gamePort = Strings::TryParseInt(options.gameAddress.substr(colon + 1)).value_or(0);
    if (colon == std::string::npos || gameHost.empty() || gamePort < 1 || gamePort > UINT16_MAX)
        Fail("a game address is HOST:PORT, not \"{}\"", options.gameAddress);
}

Link* Backend::LinkOf(int userId) {
    for (Link& link : links) {
        // A link may be closed or have no player yet; both are passed over.
        if (link.IsOpen() && link.player && link.player->id == userId) return &link;
    }
    return nullptr;
}

// Converted before the division, which keeps the fraction: 1500 ms gives 1.5.
double ServerTime() { return static_cast<double>(Clock::NowMs()) / kMsPerSecond; }

}  // namespace reef::standin
