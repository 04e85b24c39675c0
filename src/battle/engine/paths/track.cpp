#include "battle/engine/paths/track.h"

#include <map>

#include "core/assets/asset.h"
#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace reef::Track {
namespace {

std::map<std::string, std::vector<Wave>, std::less<>> waves;

}  // namespace

void Init() {
    waves.clear();
    for (const std::string& name : Strings::Tokens(Asset::LoadText("0").value_or(""), "\r\n")) {
        if (const auto text = Asset::LoadText(name)) Parse(name, *text);
    }
}

void Parse(std::string_view name, std::string_view text) {
    const std::vector<std::string> lines = Strings::Split(Strings::Replace(text, "\r", ""), '\n');
    std::vector<Wave> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (Strings::Trim(lines[i]).empty()) continue;
        try {
            const auto cells = Strings::Split(lines[i], '|');
            if (cells.size() < 4) Fail("a row has four fields");
            rows.push_back({Strings::ParseInt(cells[0]), Strings::ParseFloat(cells[1]), Strings::ParseFloat(cells[2]),
                            Strings::ParseInt(cells[3])});
        } catch (const Error& error) {
            Fail("track {}, line {}: {}", name, i + 1, error.what());
        }
    }
    waves[std::string(name)] = std::move(rows);
}

const std::vector<Wave>* GetWaves(std::string_view name) {
    const auto found = waves.find(name);
    return found == waves.end() ? nullptr : &found->second;
}

}  // namespace reef::Track
