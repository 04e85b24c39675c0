// The packer checks the names that templates hold. These are the ones written in C++ and Lua, where a wrong text key
// would be shown as it stands and a wrong sound would be silence.

#include <gmock/gmock.h>

#include "config/store.h"
#include "config/texts.h"
#include "core/audio/event_map.h"
#include "engine/io/files.h"
#include "engine/resources/content.h"
#include "engine/text/regex.h"
#include "engine/text/strings.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

constexpr std::string_view kTextColumn = "string_zhcn";

class NamesInCode : public ClientFixture {
protected:
    /// Each quoted text that fits `name`, on the lines of code that fit `line`, with a file that has it.
    static std::map<std::string, std::string> Quoted(const Regex& line, const Regex& name) {
        const Regex comment(R"(^\s*(//|--))"), joined(R"(^ (\+|\.\.) )");
        std::map<std::string, std::string> found;
        for (const std::string folder : {"src/", "hot/"}) {
            for (const std::string& file : Files::ListTree(folder)) {
                for (const std::string& code : Strings::Split(Files::Read(folder + file), '\n')) {
                    const auto match = code.find('"') == code.npos ? std::nullopt : line.Match(code);
                    if (!match || comment.IsMatch(code)) continue;
                    const auto pieces = Strings::Split(match->at(0), '"');
                    for (size_t i = 1; i < pieces.size(); i += 2) {
                        const bool isStart = i + 1 < pieces.size() && joined.IsMatch(pieces[i + 1]);
                        if (!isStart && name.IsMatch(pieces[i])) found.emplace(pieces[i], folder + file);
                    }
                }
            }
        }
        EXPECT_FALSE(found.empty());
        return found;
    }

    static bool Sounds(const std::string& name) {
        static const auto map = AudrixSound::AudrixEventMapScriptable::FromJson(
            Content::Read(fmt::format("sounds/{}.json", AudrixSound::kEventMapName)).value());
        return std::ranges::any_of(map.audrixEventMap, [&](const auto& item) { return item.soundName == name; });
    }

    /// One that ends in "_" is the start of a name that the code completes.
    const Regex wholeName{R"(^\w*[A-Za-z0-9]$)"};
};

TEST_F(NamesInCode, EveryTextKeyHasItsText) {
    for (const auto& [key, file] : Quoted(Regex(R"("string_.*)"), Regex(R"(^string_\w*[A-Za-z0-9]$)"))) {
        EXPECT_TRUE(Config::Str(key) != key || key == kTextColumn) << key << " in " << file;
    }
}

TEST_F(NamesInCode, EverySoundExists) {
    const Regex plays(R"((Play(Effect|Music|Sound)\w*[( ]|\bk\w*(Sounds?|Music|Voices?|VoiceLines)(\[\])? = )[^;)]*)");
    for (const auto& [name, file] : Quoted(plays, wholeName)) EXPECT_TRUE(Sounds(name)) << name << " in " << file;
    for (const auto& skin : Config::inst.paotais.All()) {
        for (const std::string& name : {skin->fire_audio, skin->fury_audio}) {
            EXPECT_TRUE(name == "fire" || Sounds(name)) << name << " of the skin " << skin->crg_id;
        }
    }
}

}  // namespace
}  // namespace reef
