#include "engine/base/huge_pages.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace reef {
namespace {

// A frame of a busy table reads thousands of small objects spread over the heap, and on pages of 4 KiB most of those
// reads also miss the address cache. The allocator's tunable asks the kernel for pages of 2 MiB; glibc reads it only
// as the program starts.
constexpr const char* kTunable = "glibc.malloc.hugetlb";
constexpr const char* kTunables = "GLIBC_TUNABLES";

bool SystemGivesHugePages() {
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(mode, line) && line.find("[never]") == std::string::npos;
}

/// A run under valgrind would go on without it.
bool Watched() {
    const char* preloaded = std::getenv("LD_PRELOAD");
    return preloaded && std::string(preloaded).find("vgpreload") != std::string::npos;
}

}  // namespace

void RestartOnHugePages(char** argv) {
    const char* given = std::getenv(kTunables);
    const std::string before = given ? given : "";
    // Already set, whether by an earlier start or by whoever runs the program.
    if (before.find(kTunable) != std::string::npos || !SystemGivesHugePages() || Watched()) return;
    const std::string tunables = (before.empty() ? "" : before + ":") + kTunable + "=1";
    if (setenv(kTunables, tunables.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Ordinary pages, then.
    if (given) {
        setenv(kTunables, before.c_str(), 1);
    } else {
        unsetenv(kTunables);
    }
}

}  // namespace reef
