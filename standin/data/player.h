#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/io/json.h"

namespace reef::standin {

inline constexpr int kGold = 101, kDiamonds = 102, kMedals = 103, kConches = 104;
/// The wire names an item or a wing by its id plus this.
inline constexpr int kWireItemOffset = 10000;
/// The item that a wire id names, or 0 for an id too small to name one.
constexpr int ItemOfWireId(int wireId) { return wireId > kWireItemOffset ? wireId - kWireItemOffset : 0; }
inline constexpr int kFirstWeapon = 2101;

/// Counts by item id, money included.
using Goods = std::map<int, int64_t>;

/// The values are the limit codes of the certification record.
enum class Certification { Adult = 0, None = 30001, Minor = 30004, Incomplete = 30006 };

/// One role of an account, or a robot. Change it freely: every change is saved before the client hears of it, and a
/// change of goods, charm or experience is announced with "chg" after the reply that caused it.
struct Player {
    int64_t Count(int item) const;
    /// The client has these pictures, and goes by the file name alone. The player's choice, or one by the id.
    std::string HeadPicture() const;
    bool Has(const Goods& wanted) const;
    /// Whether all of it can be given without passing an item's cap.
    bool Fits(const Goods& given) const;
    /// What would pass an item's cap is not given.
    void Give(const Goods& given);
    /// Takes all of the price or, when something is short, nothing.
    [[nodiscard]] bool Pay(const Goods& price);

    /// All but the ids. `Apply` takes any part of such an object; "gold" and "diamonds" stand for their items.
    Json Describe() const;
    void Apply(const Json& state);

    bool operator==(const Player&) const = default;

    int id = 0, accountId = 0;
    std::string name;
    int64_t created = 0;  ///< Unix seconds
    Certification certification = Certification::Adult;

    Goods goods;
    /// Winnings that wait for the client's claim, by box id.
    std::map<int, Goods> boxes;
    int exp = 0, level = 1, vip = 0, charm = 0;
    int weapon = kFirstWeapon;  ///< the highest that is unlocked
    int skin = 1, wing = 0;     ///< as worn
    int shots = 0;
    /// What features keep beyond this, each under a key of its own.
    Json notes = Json::Object();
    /// The most of an item that the bag holds, for the items that have a most. Not part of the record.
    std::shared_ptr<const Goods> caps;

private:
    int64_t Most(int item) const;
};

}  // namespace reef::standin
