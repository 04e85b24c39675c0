#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

/// A compiled Perl-style pattern over UTF-8 text. `\d` and `\w` are ASCII only, and `$` is the very end of the text.
class Regex {
public:
    /// Throws for a malformed pattern.
    explicit Regex(std::string_view pattern);

    /// Whether the pattern matches anywhere in the text.
    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    /// The first match: the whole of it, then each group (empty for one that took no part).
    std::optional<std::vector<std::string>> Match(std::string_view text) const;
    /// Replaces every match; "$1" in the replacement is the first group.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    std::shared_ptr<void> code;
};

}  // namespace reef
