#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reef {

struct SourceLine {
    int number = 0;
    std::vector<std::string> cells;
};

/// The lines of a tab-separated source, without the blank ones and the "#" comments.
std::vector<SourceLine> TabSeparatedLines(std::string_view text);

}  // namespace reef
