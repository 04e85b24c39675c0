/*
 * Splits a text into numbered rows of cells.
 */
#include "tools/pack/source_lines.h"

#include "engine/text/strings.h"

namespace reef {

std::vector<SourceLine> TabSeparatedLines(std::string_view text) {
    std::vector<SourceLine> lines;
    int number = 0;
    for (const std::string& line : Strings::Split(text, '\n')) {
        // Counted before anything is skipped, so messages name the line an editor shows.
        ++number;
        if (Strings::Trim(line).empty() || line.starts_with('#')) continue;
        // Trims no tabs, as they mark empty cells.
        lines.push_back({number, Strings::Split(Strings::Trim(line, "\r"), '\t')});
    }
    return lines;
}

}  // namespace reef
