#pragma once

#include <list>
#include <mutex>
#include <set>

#include "engine/base/random.h"
#include "standin/data/accounts.h"
#include "standin/data/catalogue.h"
#include "standin/extension.h"
#include "standin/fair_lock.h"
#include "standin/link/link.h"
#include "standin/server.h"
#include "standin/table/house_rules.h"

namespace reef::standin {

/// What scenarios and tests can make go wrong.
struct Faults {
    bool silent = false;  ///< the game link neither hears nor says anything
    bool maintenance = false;
    /// Files of the content network, by their own name or that of their bundle or group.
    std::set<std::string> corrupt, missing;
};

/// All that the stand-in knows. Whoever touches it holds `lock`; handlers are called with it held.
class Backend : public Extensible {
public:
    explicit Backend(const ServerOptions& options);

    /// Null unless that player is connected.
    Link* LinkOf(int userId);

    /// For a caller that holds `lock`: runs slow work that touches nothing shared, such as hashing a password, while
    /// other requests go on. What the caller read before may have changed when it returns.
    template <class Work>
    auto WithoutLock(Work&& work) {
        lock.unlock();
        const struct Relock {
            FairLock& lock;
            ~Relock() { lock.lock(); }
        } relock{lock};
        return work();
    }

    FairLock lock;
    HouseRules rules = HouseRules::FromSettings();
    const Catalogue catalogue;
    Accounts accounts;
    RandomStream random;  ///< for the game link alone, whose order of events repeats
    std::list<Link> links;

    std::string gameHost;  ///< empty for the host that the client asked
    int gamePort = 0;
    /// By user id: the root address through which the player came, for the addresses that the game link hands out.
    std::map<int, std::string> rootOfPlayer;
    std::string contentFolder;
    bool smsToTerminal = false;  ///< SMS codes are printed for the player at this terminal
    Payments payments = Payments::Refused;
    std::string agreementVersion = "1";
    Json startUpExtras = Json::Object();  ///< laid over the start-up reply
    Faults faults;
    /// How often each known path and request has been asked for.
    std::map<std::string, int> served;
};

/// About twenty times a second, and at every frame of a simulated clock.
using OnTick = Hook<struct Tick, Backend&>;

/// Unix seconds.
double ServerTime();

}  // namespace reef::standin
