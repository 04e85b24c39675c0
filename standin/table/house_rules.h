#pragma once

namespace reef::standin {

/// How the tables are run. The backend has these from the "standin.*" settings.
struct HouseRules {
    enum class Catches { ByChance, PlayersAlways, RobotsAlways, Never };
    enum class Schedule { All, WavesOnly, None };

    /// Throws for a value that makes no sense.
    static HouseRules FromSettings();

    double payback = 0;
    int mostRobots = 0;
    int firstSeat = 1;
    Catches catches = Catches::ByChance;
    Schedule schedule = Schedule::All;
};

}  // namespace reef::standin
