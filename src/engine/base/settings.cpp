/*
 * Keeps one process-wide table from each key to its declared setting and an optional override.
 * Constructing a Setting enters its key, and this must come before any assignment, because unknown
 * keys are refused. Reads take the override or else the fallback under the table's lock. They
 * parse the text anew on each call, so a malformed number or flag is reported when it is read, not
 * when it is set.
 */
#include "engine/base/settings.h"

#include <charconv>
#include <map>
#include <mutex>
#include <optional>

#include "engine/base/error.h"

namespace reef {
namespace {

struct Entry {
    const Setting* setting = nullptr;
    std::optional<std::string> value;
};

struct Store {
    std::mutex lock;
    // The keys are views of the text given to Setting's constructor, so that text must outlive the
    // table.
    std::map<std::string_view, Entry> entries;
};

Store& TheStore() {
    // Built on first use, so that Settings in other files can register in whatever order their
    // statics are constructed, and never deleted, so that late reads at exit still work.
    static Store& store = *new Store;
    return store;
}

std::string_view WithoutBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

template <class T>
T NumberOf(const Setting& setting) {
    const std::string text = setting.Text();
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The parser stops at the first character it cannot use, so the end check is what refuses
    // "12x".
    if (error != std::errc() || end != text.data() + text.size()) Fail("the setting {} is no number", setting.Key());
    return number;
}

}  // namespace

Setting::Setting(std::string_view key, std::string_view fallback, std::string_view help)
    : key(key), fallback(fallback), help(help) {
    TheStore().entries[key].setting = this;
}

std::string Setting::Text() const {
    const std::lock_guard held(TheStore().lock);
    return TheStore().entries.at(key).value.value_or(std::string(fallback));
}

long long Setting::Int() const { return NumberOf<long long>(*this); }

double Setting::Real() const { return NumberOf<double>(*this); }

bool Setting::Flag() const {
    const std::string text = Text();
    if (text != "true" && text != "false") Fail("the setting {} must be true or false", key);
    return text == "true";
}

void Settings::Set(std::string_view key, std::string_view value) {
    const std::lock_guard held(TheStore().lock);
    const auto found = TheStore().entries.find(key);
    if (found == TheStore().entries.end()) Fail("unknown setting \"{}\"", key);
    found->second.value = value;
}

void Settings::Assign(std::string_view assignment) {
    const size_t equals = assignment.find('=');
    if (equals == assignment.npos) Fail("a setting is written KEY=VALUE");
    // Only the first equals sign splits, so "a=b=c" sets a to "b=c".
    Set(WithoutBlanks(assignment.substr(0, equals)), WithoutBlanks(assignment.substr(equals + 1)));
}

void Settings::AssignAll(std::string_view text, std::string_view fileName) {
    for (int number = 1; !text.empty(); ++number) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = WithoutBlanks(text.substr(0, end));
        // Drops the line and its newline; the minimum covers a last line that has none.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.starts_with('#')) continue;
        try {
            Assign(line);
        } catch (const Error& error) {
            Fail("{}:{}: {}", fileName, number, error.what());
        }
    }
}

std::vector<const Setting*> Settings::All() {
    std::vector<const Setting*> all;
    for (const auto& [key, entry] : TheStore().entries) all.push_back(entry.setting);
    return all;
}

}  // namespace reef
