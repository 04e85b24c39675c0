#include <gtest/gtest.h>

#include "activities/battle_events/pearl/pearl_reward.h"

namespace reef {
namespace {

// A task past its target still shows what it holds; the task window shows the pearls as counted, halves included.
TEST(PearlProgress, ShowsWhatTheTaskHoldsEvenPastItsTarget) {
    struct Case {
        float current, required;
        std::string_view whole, exact;
    };
    const Case kCases[] = {
        {0, 10, "0/10", "0/10"},      {7, 10, "7/10", "7/10"},         {12, 10, "12/10", "12/10"},
        {2.5f, 10, "2/10", "2.5/10"}, {10.5f, 20, "10/20", "10.5/20"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(PearlReward::Progress(c.current, c.required), c.whole) << c.current;
        EXPECT_EQ(PearlReward::ExactProgress(c.current, c.required), c.exact) << c.current;
    }
}

}  // namespace
}  // namespace reef
