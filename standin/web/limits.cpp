#include "standin/web/limits.h"

#include "engine/base/clock.h"
#include "engine/text/date_time.h"
#include "standin/data/accounts.h"

namespace reef::standin {
namespace {

Database& Events(Accounts& accounts) {
    Database& store = accounts.Store();
    store.Run("CREATE TABLE IF NOT EXISTS limits (name TEXT, key TEXT, at INTEGER)");
    store.Run("CREATE INDEX IF NOT EXISTS limits_by_key ON limits (name, key, at)");
    return store;
}

}  // namespace

bool RateLimit::Allows(Accounts& accounts, std::string_view key) const {
    const int64_t since = Clock::NowMs() - int64_t{seconds} * kMsPerSecond;
    const auto rows =
        Events(accounts).Run("SELECT count(*) FROM limits WHERE name = ? AND key = ? AND at > ?", {name, key, since});
    return std::stoll(rows.at(0).at(0)) < most;
}

void RateLimit::Count(Accounts& accounts, std::string_view key) const {
    const int64_t now = Clock::NowMs();
    Database& store = Events(accounts);
    // What has left the window goes with each new event, so that a stream of new keys cannot fill the file.
    store.Run("DELETE FROM limits WHERE name = ? AND at <= ?", {name, now - int64_t{seconds} * kMsPerSecond});
    store.Run("INSERT INTO limits VALUES (?, ?, ?)", {name, key, now});
}

}  // namespace reef::standin
