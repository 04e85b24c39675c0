/*
 * Packs named texts into one string and back. The size before each text lets it contain tabs and
 * line ends: "a" holding "hi" becomes "a", tab, "2", line end, "hi".
 */
#include "engine/resources/source_pack.h"

#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace reef::SourcePack {

// Each source is a line "name TAB size" followed by that many bytes.
std::string Encode(const Sources& sources) {
    std::string bytes;
    for (const auto& [name, text] : sources) bytes += fmt::format("{}\t{}\n{}", name, text.size(), text);
    return bytes;
}

Sources Decode(std::string_view bytes) {
    Sources sources;
    while (!bytes.empty()) {
        const size_t tab = bytes.find('\t'), lineEnd = bytes.find('\n', tab);
        // Covers a missing tab too, since a search starting from npos finds nothing.
        if (lineEnd == bytes.npos) Fail("damaged source pack");
        const auto size = Strings::TryParseLong(bytes.substr(tab + 1, lineEnd - tab - 1));
        const std::string_view rest = bytes.substr(lineEnd + 1);
        // Checked before cutting, because substr would silently shorten a text that is cut off.
        if (!size || *size < 0 || *size > std::ssize(rest)) Fail("damaged source pack");
        sources.emplace(bytes.substr(0, tab), rest.substr(0, *size));
        bytes = rest.substr(*size);
    }
    return sources;
}

}  // namespace reef::SourcePack
