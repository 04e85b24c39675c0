// The folders of src/ form a stack. A header includes only from its own folder or those below it, so that an
// upward call lives in a .cpp file and editing a feature rebuilds nothing beneath it. The engine knows nothing of the
// game, and the client nothing of the stand-in but what main needs to start it. Game code sees no library headers but
// GLM's, fmt's and the system's: they are slow to compile, and the engine wraps them.

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/text/regex.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

/// From the bottom up.
const std::vector<std::string> kLayers = {"engine",   "core", "config", "ui",    "net",   "player",     "battle",
                                          "platform", "boot", "lobby",  "store", "guide", "activities", "app"};
constexpr std::string_view kMain = "app/main.cpp";

/// The libraries that only the engine includes. Main reads its command line with CLI11.
bool IsEngineLibrary(std::string_view header) {
    static const Regex library(
        R"(^(AL|CLI|GLES\d*|SDL\w*|curl|freetype|ft2build|gtest|gmock|httplib|lib(av|sw)\w*|lua\w*|lauxlib|nettle|)"
        R"(nlohmann|pcre2|pugixml|qrencode|sqlite3|stb|tsl|vorbis|zip|zlib|zstd)\b)");
    return library.IsMatch(header);
}

struct Include {
    std::string file;  ///< below src/
    int line = 0;
    std::string target;
    bool isLibrary = false;  ///< in angle brackets
};

std::vector<Include> Includes() {
    const Regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::vector<Include> found;
    for (const std::string& file : Files::ListTree("src")) {
        const auto lines = Strings::Split(Files::Read("src/" + file), '\n');
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto match = include.Match(lines[i]);
            if (match) found.push_back({file, static_cast<int>(i + 1), match->at(2), match->at(1) == "<"});
        }
    }
    return found;
}

std::string TopFolder(std::string_view path) { return std::string(path.substr(0, path.find('/'))); }

/// The layer's place in the stack; -1 for a path outside src/.
int Rank(std::string_view path) {
    const auto at = std::ranges::find(kLayers, TopFolder(path));
    return at == kLayers.end() ? -1 : static_cast<int>(at - kLayers.begin());
}

TEST(Layers, EveryFolderOfSrcHasItsPlace) {
    for (const std::string& folder : Files::List("src")) EXPECT_NE(Rank(folder), -1) << "src/" << folder;
}

TEST(Layers, IncludesFollowTheStack) {
    const auto includes = Includes();
    ASSERT_GT(includes.size(), 1000u);
    for (const auto& [file, line, target, isLibrary] : includes) {
        const std::string where = fmt::format("src/{}:{} includes {}", file, line, target);
        const std::string from = TopFolder(file), to = TopFolder(target);
        if (isLibrary) {
            const bool allowed = from == "engine" || !IsEngineLibrary(target) || (file == kMain && to == "CLI");
            EXPECT_TRUE(allowed) << where;
        } else if (to == "standin") {
            EXPECT_EQ(file, kMain) << where;
        } else if (from == "engine") {
            EXPECT_EQ(to, "engine") << where;
        } else if (file.ends_with(".h")) {
            EXPECT_NE(Rank(target), -1) << where;
            EXPECT_LE(Rank(target), Rank(file)) << where;
        }
    }
}

}  // namespace
}  // namespace reef
