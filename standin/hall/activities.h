#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/settings.h"
#include "standin/backend.h"

namespace reef::standin {

/// Lets a feature name the lobby activities that are open for the player.
using OnOpenActivities = Hook<struct OpenActivities, Link&, std::vector<std::string>& /*open*/>;

/// A feature that the activity centre lists, and that the lobby counts among the open activities, while it runs for
/// the player: `const ListedActivity kListed{"treasure_hunter", "寻宝猎人", &IsOpen};` in the feature's file.
class ListedActivity {
public:
    using Runs = bool (*)(const Player&);
    ListedActivity(const char* id, const char* name, Runs runs);

    const char* id;
    const char* name;
    Runs runs;
};

/// Until the day turns, by the stand-in's clock.
int SecondsToMidnight();

/// Where a window that names its last day by the date `days` after `start` (Unix seconds) ends: at the close of that
/// day, by the stand-in's clock.
int64_t EndOfDayAfter(int64_t start, int days);

/// The next of the numbers that the setting lists, in turn, held between `least` and `most`; none once they have run
/// out, or with none.
std::optional<int> NextScripted(Backend& backend, const Setting& scripted, int least, int most);

/// The next of the numbers that the setting lists, in turn, such as "6,3" for a scripted play; once they have run
/// out, or with none, a chance roll from 1 to `most`.
int NextRoll(Backend& backend, const Setting& scripted, int most);

/// The lottery that a room's battle runs: "monopoly", "pirate", "peal_present", "competition" or none.
std::string_view LotteryTypeOf(int roomId);

}  // namespace reef::standin
