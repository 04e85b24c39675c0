/*
 * Checks how settings text replaces a default, how a bad line is reported by its number, and when
 * a bad value fails.
 */
#include "engine/base/settings.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"

namespace reef {
namespace {

const Setting kDepth{"test.depth", "12", "How deep"};

TEST(Settings, AFileReplacesDefaultsAndNamesItsBadLine) {
    EXPECT_EQ(kDepth.Int(), 12);
    Settings::AssignAll("# comment\n\n test.depth = 40 \n", "settings");
    EXPECT_EQ(kDepth.Int(), 40);
    EXPECT_THAT([] { Settings::AssignAll("\ntest.dpeth=1", "settings"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("settings:2: unknown setting")));
    // Assigning accepts the text; the number is parsed, and refused, when it is read.
    Settings::Assign("test.depth=4x");
    EXPECT_THROW(kDepth.Int(), Error);
}

}  // namespace
}  // namespace reef
