/*
 * Keeps accounts, roles and login tokens in an SQLite database, and lets callers work on loaded
 * players in memory. Load parses a player's row once and shares that one object; Commit compares
 * the held players and the house's records with the copies last saved, and writes only those that
 * differ. So a change to a player reaches the database at the next Commit, while accounts,
 * passwords, new roles and tokens are written at once. Secrets go through a hash before they are
 * stored or looked up, so both sides must hash alike.
 */
#include "standin/data/accounts.h"

#include <nettle/pbkdf2.h>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/settings.h"
#include "engine/io/crypto.h"
#include "engine/text/encoding.h"
#include "engine/text/strings.h"

namespace reef::standin {
namespace {

const Setting kNewcomer{"standin.newcomer", "{}",
                        "What is different about a new account, as JSON (see docs/standin.md)"};

// A beginner's money comes from the guide.
constexpr char kBeginner[] = R"({"items": {"3101": 20, "3102": 20, "3103": 20, "3104": 5}})";
constexpr char kExperienced[] =
    R"({"gold": 200000, "diamonds": 500, "exp": 1, "items": {"3101": 30, "3102": 30, "3103": 30, "3104": 10}})";

constexpr int kFirstUserId = 10001;
constexpr int kTokensKept = 64;  // of one role
constexpr size_t kSecretBytes = 24;
// The number is not stored beside a hash, so changing it would make the passwords already kept
// stop matching.
constexpr unsigned kPasswordRounds = 100'000;

// Serves for both salts and tokens: 24 random bytes become 48 hex digits.
std::string NewSecret() { return HexEncode(Crypto::RandomBytes(kSecretBytes)); }

// The salt goes in as its hex text, not as the bytes behind it, so it can be used just as the
// database returns it.
std::string HashPassword(std::string_view password, std::string_view salt) {
    const auto bytes = [](std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); };
    uint8_t hash[32];
    pbkdf2_hmac_sha256(password.size(), bytes(password), kPasswordRounds, salt.size(), bytes(salt), sizeof hash, hash);
    return HexEncode({reinterpret_cast<const char*>(hash), sizeof hash});
}

// No number comes back when there is no row, and also when the first column is NULL, which
// Database::Run turns into empty text.
std::optional<int> FirstNumber(const std::vector<Database::Row>& rows) {
    return rows.empty() ? std::nullopt : Strings::TryParseInt(rows.front().at(0));
}

}  // namespace

Accounts::Accounts(const std::string& path, bool experienced, Goods caps)
    : database(path), caps(std::make_shared<const Goods>(std::move(caps))) {
    // The order matters: the setting is applied over the built-in state and wins. Items merge one
    // by one, so a setting of {"items": {"3101": 5}} changes that count from 20 to 5 and leaves
    // 3102 at 20.
    newcomer.Apply(Json::Parse(experienced ? kExperienced : kBeginner));
    newcomer.Apply(Json::Parse(kNewcomer.Text()));
    database.Transact([&] {
        database.Run(
            "CREATE TABLE IF NOT EXISTS accounts"
            " (id INTEGER PRIMARY KEY, device TEXT UNIQUE, mobile TEXT UNIQUE, salt TEXT, password TEXT)");
        database.Run("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, account INTEGER, state TEXT)");
        database.Run("CREATE TABLE IF NOT EXISTS tokens (id INTEGER PRIMARY KEY, hash TEXT UNIQUE, player INTEGER)");
        database.Run("CREATE TABLE IF NOT EXISTS house (key TEXT PRIMARY KEY, state TEXT)");
    });
    // A record whose text does not parse becomes null instead of stopping the start.
    for (const Database::Row& row : database.Run("SELECT key, state FROM house"))
        house.Set(row.at(0), Json::TryParse(row.at(1)).value_or(nullptr));
    // The baseline for Commit: without it, every record just read would count as changed.
    savedHouse = house;
}

// The device is hashed just as CreateGuest hashes it; the two must stay in step or guests would
// not find their accounts again.
std::optional<int> Accounts::OfDevice(std::string_view device) {
    return FirstNumber(database.Run("SELECT id FROM accounts WHERE device = ?", {Crypto::Sha256Hex(device)}));
}

std::optional<int> Accounts::OfMobile(std::string_view mobile) {
    return FirstNumber(database.Run("SELECT id FROM accounts WHERE mobile = ?", {mobile}));
}

int Accounts::CreateGuest(std::string_view device) { return Create(Crypto::Sha256Hex(device), ""); }

int Accounts::CreateForMobile(std::string_view mobile) { return Create("", mobile); }

// An empty argument is stored as NULL, because a UNIQUE column takes many NULLs but only one empty
// text, and there are many guests without a mobile. A device or mobile that is already taken makes
// the insert throw. The first role is made in the same transaction, so a failure there leaves no
// account without a role.
int Accounts::Create(std::string_view deviceHash, std::string_view mobile) {
    int account = 0;
    database.Transact([&] {
        account =
            FirstNumber(
                database.Run("INSERT INTO accounts (device, mobile) VALUES (nullif(?, ''), nullif(?, '')) RETURNING id",
                             {deviceHash, mobile}))
                .value();
        CreateRole(account);
    });
    return account;
}

// A guest's NULL reads as empty text. An unknown account has no row, so `at` throws.
std::string Accounts::Mobile(int account) {
    return database.Run("SELECT mobile FROM accounts WHERE id = ?", {account}).at(0).at(0);
}

// Throws when another account has this mobile, as the column is UNIQUE.
void Accounts::BindMobile(int account, std::string_view mobile) {
    database.Run("UPDATE accounts SET mobile = ? WHERE id = ?", {mobile, account});
}

// Each call draws a new salt, so the same password gives a different hash each time and can only
// be checked through Is.
Accounts::Password Accounts::Password::Of(std::string_view password) {
    std::string salt = NewSecret();
    std::string hash = HashPassword(password, salt);
    return {std::move(salt), std::move(hash)};
}

bool Accounts::Password::Is(std::string_view password) const {
    return Crypto::SecretsEqual(HashPassword(password, salt), hash);
}

void Accounts::SetPassword(int account, const Password& password) {
    database.Run("UPDATE accounts SET salt = ?, password = ? WHERE id = ?", {password.salt, password.hash, account});
}

// A real hash is 64 hex digits, so empty text can only mean that none was set. An unknown account
// throws.
std::optional<Accounts::Password> Accounts::PasswordOf(int account) {
    const Database::Row row = database.Run("SELECT salt, password FROM accounts WHERE id = ?", {account}).at(0);
    if (row.at(1).empty()) return std::nullopt;
    return Password{row.at(0), row.at(1)};
}

std::vector<int> Accounts::Roles(int account) {
    std::vector<int> roles;
    for (const Database::Row& row : database.Run("SELECT id FROM players WHERE account = ? ORDER BY id", {account}))
        roles.push_back(Strings::ParseInt(row.at(0)));
    return roles;
}

// Takes the highest id plus one: after 10001 and 10002 comes 10003. With no players, max(id) is
// NULL and the first id is used. The role is only written here; Load brings it into memory.
int Accounts::CreateRole(int account) {
    const int id = FirstNumber(database.Run("SELECT max(id) + 1 FROM players")).value_or(kFirstUserId);
    if (id >= kFirstRobotId) Fail("the user ids have run out");
    // A copy, so that the name and time of this role do not stay in the template.
    Player player = newcomer;
    if (player.name.empty()) player.name = fmt::format("渔友{}", id);
    player.created = Clock::NowSeconds();
    database.Run("INSERT INTO players VALUES (?, ?, ?)", {id, account, player.Describe().Dump()});
    return id;
}

// A held player is returned as it is, with changes that are not yet saved; reading the row again
// would lose them.
std::shared_ptr<Player> Accounts::Load(int userId) {
    if (const auto found = held.find(userId); found != held.end()) return found->second.player;
    const auto rows = database.Run("SELECT account, state FROM players WHERE id = ?", {userId});
    if (rows.empty()) Fail("there is no user {}", userId);
    Player player{.id = userId, .accountId = Strings::ParseInt(rows[0].at(0))};
    player.Apply(Json::Parse(rows[0].at(1)));
    // Set before the copy for `saved` is made: players compare their caps pointer too, so a later
    // assignment would make an untouched player look changed.
    player.caps = caps;
    return (held[userId] = {std::make_shared<Player>(player), player}).player;
}

void Accounts::Commit() {
    // These pointers stay valid because nothing leaves `held` before the last line, and a map does
    // not move its entries.
    std::vector<Held*> changed;
    for (auto& [id, entry] : held) {
        if (*entry.player != entry.saved) changed.push_back(&entry);
    }
    std::vector<std::string> changedHouse;
    for (const auto& [key, state] : house.Members()) {
        if (savedHouse.Get(key) != state) changedHouse.push_back(key);
    }
    if (!changed.empty() || !changedHouse.empty()) {
        database.Transact([&] {
            for (const Held* entry : changed) {
                const Player& player = *entry->player;
                database.Run("UPDATE players SET state = ? WHERE id = ?", {player.Describe().Dump(), player.id});
            }
            for (const std::string& key : changedHouse) {
                const std::string state = house.Get(key).Dump();
                database.Run("INSERT INTO house VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET state = excluded.state",
                             {key, state});
            }
        });
    }
    // The baselines move only after the transaction has succeeded. If it throws, they still differ
    // from the live state, and the next Commit writes the same changes again.
    for (Held* entry : changed) entry->saved = *entry->player;
    for (const std::string& key : changedHouse) savedHouse.Set(key, house.Get(key));
    // A count of 1 means that only `held` has the player. Its state was saved above, so a later
    // Load can rebuild it from the row.
    std::erase_if(held, [](const auto& entry) { return entry.second.player.use_count() == 1; });
}

// Only the hash is stored, so the returned text is the one chance to learn the token.
std::string Accounts::IssueToken(int userId) {
    std::string token = NewSecret();
    database.Run("INSERT INTO tokens (hash, player) VALUES (?, ?)", {Crypto::Sha256Hex(token), userId});
    // Skips the role's 64 newest tokens and deletes the rest: a 65th token pushes out the oldest.
    // SQLite takes an OFFSET only after a LIMIT, and -1 means no limit.
    database.Run(
        "DELETE FROM tokens WHERE id IN (SELECT id FROM tokens WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {userId, kTokensKept});
    return token;
}

std::shared_ptr<Player> Accounts::OfToken(std::string_view token) {
    const auto id = FirstNumber(database.Run("SELECT player FROM tokens WHERE hash = ?", {Crypto::Sha256Hex(token)}));
    return id ? Load(*id) : nullptr;
}

}  // namespace reef::standin
