/*
 * Checks how Configure sets LP_NUM_THREADS from the render.raster_threads setting, starting most
 * cases from an unset variable because a value already in the environment wins.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/client.h"
#include "engine/base/error.h"
#include "engine/base/workers.h"
#include "engine/io/files.h"

namespace reef {
namespace {

// Runs Configure on a throwaway data folder and returns the variable it leaves, or null if there
// is none.
const char* RasterThreadsAfter(std::vector<std::string> settings) {
    const Files::TempFolder data;
    Configure({.dataDir = data.Path(), .settings = std::move(settings)});
    return std::getenv("LP_NUM_THREADS");
}

TEST(Configure, GivesTheSoftwareRasteriserItsThreads) {
    unsetenv("LP_NUM_THREADS");
    // The default stops at 8 even with more cores; an explicit 1000 is limited by the usable cores
    // alone.
    EXPECT_EQ(RasterThreadsAfter({}), std::to_string(std::min(8u, Workers::UsableCores())));
    unsetenv("LP_NUM_THREADS");
    EXPECT_EQ(RasterThreadsAfter({"render.raster_threads=1000"}), std::to_string(Workers::UsableCores()));
    unsetenv("LP_NUM_THREADS");
    EXPECT_STREQ(RasterThreadsAfter({"render.raster_threads=0"}), "0");
    // Whoever names them in the environment, as the benchmark does, keeps them.
    setenv("LP_NUM_THREADS", "8", 1);
    EXPECT_STREQ(RasterThreadsAfter({"render.raster_threads=3"}), "8");
}

TEST(Configure, RefusesACountOfThreadsBelowNone) {
    unsetenv("LP_NUM_THREADS");
    EXPECT_THROW(RasterThreadsAfter({"render.raster_threads=-1"}), Error);
    EXPECT_THROW(RasterThreadsAfter({"render.raster_threads=many"}), Error);
    // Refused values must throw before anything is written.
    EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr);
}

}  // namespace
}  // namespace reef
