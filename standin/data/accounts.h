#pragma once

#include <optional>

#include "standin/data/database.h"
#include "standin/data/player.h"

namespace reef::standin {

/// Real players' ids stay below this one, and robots' below 2^31.
inline constexpr int kFirstRobotId = 2'000'000'000;

/// The accounts, their roles and the tokens that prove them. Passwords, tokens and device ids are kept only as hashes.
class Accounts {
public:
    /// `caps` hold the most of an item that a player's bag takes.
    Accounts(const std::string& path, bool experienced, Goods caps = {});

    std::optional<int> OfDevice(std::string_view device);
    std::optional<int> OfMobile(std::string_view mobile);
    /// These make the account with its first role.
    int CreateGuest(std::string_view device);
    int CreateForMobile(std::string_view mobile);

    /// Empty for a guest.
    std::string Mobile(int account);
    void BindMobile(int account, std::string_view mobile);
    /// A password as it is kept. Making and checking one is slow on purpose, so callers do it outside any lock.
    struct Password {
        std::string salt, hash;

        static Password Of(std::string_view password);
        bool Is(std::string_view password) const;
    };
    void SetPassword(int account, const Password& password);
    /// None before a password is set.
    std::optional<Password> PasswordOf(int account);

    /// The user ids, lowest first.
    std::vector<int> Roles(int account);
    int CreateRole(int account);
    /// Everyone who asks for a player gets the same object. Throws for an unknown id.
    std::shared_ptr<Player> Load(int userId);
    /// Saves the players and the house's records that have changed, in one transaction, and forgets the players that
    /// nobody holds.
    void Commit();

    std::string IssueToken(int userId);
    /// Null for a token that was not issued.
    std::shared_ptr<Player> OfToken(std::string_view token);

    /// What a new role starts as.
    Player newcomer;
    /// What the house keeps beyond its players, such as the pools that every table feeds, under a key of each
    /// feature. Change it freely: like a player, it is saved before any client hears of the change.
    Json house = Json::Object();

    /// The file itself, for the features that keep tables of their own in it.
    Database& Store() { return database; }

private:
    struct Held {
        std::shared_ptr<Player> player;
        Player saved;
    };

    int Create(std::string_view deviceHash, std::string_view mobile);

    Database database;
    std::shared_ptr<const Goods> caps;
    std::map<int, Held> held;
    Json savedHouse;
};

}  // namespace reef::standin
