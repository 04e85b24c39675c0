/*
 * Checks two helpers of the board screens: the text of a countdown and the state of a level
 * relative to the current one.
 */
#include "activities/board/board_panels.h"

#include <gtest/gtest.h>

namespace reef {
namespace {

TEST(BoardPanels, CountdownsTurnToDaysAtTheirOwnThreshold) {
    struct Case {
        int seconds, daysFrom;
        std::string_view separator, shown;
    };
    // The day form starts at daysFrom itself: 86400 with that threshold gives one day, while 89999
    // under 90000 still counts hours.
    const Case kCases[] = {
        {90061, 1 << 30, ":", "25:01:01"},  // hours are not limited to two digits
        {3725, 86400, ":", "01:02:05"},    {86400, 86400, ":", "1天"},  {89999, 90000, " : ", "24 : 59 : 59"},
        {90000, 90000, " : ", "1天"},      {0, 86400, ":", "00:00:00"},
    };
    for (const Case& c : kCases) EXPECT_EQ(Countdown(c.seconds, c.daysFrom, c.separator), c.shown) << c.seconds;
}

TEST(BoardPanels, LevelsBeforeTheCurrentAreFinishedAndAfterItLocked) {
    EXPECT_EQ(StateOf(1, 3), LevelState::finished);
    EXPECT_EQ(StateOf(3, 3), LevelState::enterable);
    EXPECT_EQ(StateOf(4, 3), LevelState::locking);
}

}  // namespace
}  // namespace reef
