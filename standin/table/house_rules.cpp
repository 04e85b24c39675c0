/*
 * Reads the "standin.*" settings into one HouseRules and checks each on the way. Words become
 * enumerators by their position in a list, numbers must lie in a range, and the first bad value
 * stops the whole reading with an error.
 */
#include "standin/table/house_rules.h"

#include <algorithm>

#include "engine/base/settings.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

const Setting kReturn{"standin.return", "0.95", "The share of the gold shot that catches pay back, on average"};
const Setting kRobots{"standin.robots", "3", "How many robots a table has at most"};
const Setting kSeat{"standin.seat", "1", "The seat that a player gets when no other player has it"};
const Setting kCatches{"standin.catches", "chance", "Which hits catch: chance, always (the players'), robots or never"};
const Setting kSchedule{"standin.schedule", "all", "What swims by itself: all, waves (only the ordinary ones) or none"};

constexpr double kLargestReturn = 100;

/// The words stand in the order of the enumeration.
template <class Enum>
Enum Choice(const Setting& setting, std::initializer_list<std::string_view> words) {
    // The match is exact, and the position is the enumerator's value: "robots" stands at index 2
    // of the catches, which is RobotsAlways.
    const auto found = std::find(words.begin(), words.end(), setting.Text());
    if (found == words.end()) Fail("{} cannot be \"{}\". {}", setting.Key(), setting.Text(), setting.Help());
    return static_cast<Enum>(found - words.begin());
}

double Between(const Setting& setting, double least, double most) {
    const double value = setting.Real();
    // The negated test also refuses NaN, which fails both comparisons; the two bounds themselves
    // pass.
    if (!(value >= least && value <= most)) Fail("{} must be from {} to {}", setting.Key(), least, most);
    return value;
}

}  // namespace

HouseRules HouseRules::FromSettings() {
    // The casts come after the range check and drop fractions, so 2.7 robots become 2.
    return {.payback = Between(kReturn, 0, kLargestReturn),
            .mostRobots = static_cast<int>(Between(kRobots, 0, kSeats - 1)),
            .firstSeat = static_cast<int>(Between(kSeat, 1, kSeats)),
            .catches = Choice<Catches>(kCatches, {"chance", "always", "robots", "never"}),
            .schedule = Choice<Schedule>(kSchedule, {"all", "waves", "none"})};
}

}  // namespace reef::standin
