/*
 * Wraps PCRE2 for compiling, matching and replacing on UTF-8 bytes. The constructor compiles the
 * pattern once; Match and Replace then only read that code and keep their working data local to
 * the call. PCRE2 failures other than a plain mismatch end in FailCode, which adds the library's
 * own message.
 */
#include "engine/text/regex.h"

#include <array>

// Must come before the include: it maps the generic pcre2 names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/base/error.h"

namespace reef {
namespace {

// An empty view may hold a null pointer, so PCRE2 is given an empty literal instead.
PCRE2_SPTR Bytes(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

[[noreturn]] void FailCode(std::string_view what, int error) {
    std::array<PCRE2_UCHAR, 256> reason{};
    pcre2_get_error_message(error, reason.data(), reason.size());
    Fail("{}: {}", what, reinterpret_cast<const char*>(reason.data()));
}

}  // namespace

Regex::Regex(std::string_view pattern) {
    // With PCRE2_MATCH_INVALID_UTF a text with broken UTF-8 is still searched around the bad bytes
    // instead of ending in an error.
    constexpr uint32_t kOptions = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_DOLLAR_ENDONLY;
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* compiled = pcre2_compile(Bytes(pattern), pattern.size(), kOptions, &error, &offset, nullptr);
    if (!compiled) FailCode(fmt::format("pattern \"{}\" at {}", pattern, offset), error);
    // The deleter is bound while the type is still known and survives the conversion to
    // shared_ptr<void>. Copies of a Regex share the one compiled code.
    code = std::shared_ptr<pcre2_code>(compiled, pcre2_code_free);
}

std::optional<std::vector<std::string>> Regex::Match(std::string_view text) const {
    const auto* compiled = static_cast<const pcre2_code*>(code.get());
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(compiled, nullptr), pcre2_match_data_free);
    const int found = pcre2_match(compiled, Bytes(text), text.size(), 0, 0, data.get(), nullptr);
    if (found == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (found < 0) FailCode("matching a pattern", found);

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    std::vector<std::string> groups(pcre2_get_ovector_count(data.get()));
    // `found` is one more than the highest group that took part, so later groups keep their empty
    // string. Lower ones may be unset too: "(a)|(b)" on "b" gives "b", "" and "b".
    for (int i = 0; i < found; ++i) {
        const PCRE2_SIZE start = bounds[2 * i], end = bounds[2 * i + 1];
        if (start != PCRE2_UNSET) groups[i] = text.substr(start, end - start);
    }
    return groups;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    constexpr uint32_t kOptions =
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY;
    // The extra byte is for the terminating zero that PCRE2 writes.
    std::string result(text.size() + 1, '\0');
    const auto substitute = [&] {
        PCRE2_SIZE size = result.size();
        const int outcome = pcre2_substitute(static_cast<const pcre2_code*>(code.get()), Bytes(text), text.size(), 0,
                                             kOptions, nullptr, nullptr, Bytes(replacement), replacement.size(),
                                             reinterpret_cast<PCRE2_UCHAR*>(result.data()), &size);
        // Too little room reports the size that is needed.
        if (outcome >= 0 || outcome == PCRE2_ERROR_NOMEMORY) result.resize(size);
        return outcome;
    };
    int outcome = substitute();
    if (outcome == PCRE2_ERROR_NOMEMORY) outcome = substitute();
    if (outcome < 0) FailCode("replacing by a pattern", outcome);
    return result;
}

}  // namespace reef
