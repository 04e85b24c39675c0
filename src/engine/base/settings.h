#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reef {

/// A named value with a default, which the settings file or `--set KEY=VALUE` may replace. Define it at namespace
/// scope beside the code that uses it: `inline const Setting kModulus{"net.modulus", "251", "The scrambler's
/// modulus"};`
class Setting {
public:
    Setting(std::string_view key, std::string_view fallback, std::string_view help);

    /// Readable from any thread. The number and flag forms throw when the value is not one.
    std::string Text() const;
    long long Int() const;
    double Real() const;
    bool Flag() const;

    std::string_view Key() const { return key; }
    std::string_view Help() const { return help; }

private:
    std::string_view key, fallback, help;
};

namespace Settings {

/// Throws for a key that no Setting declares.
void Set(std::string_view key, std::string_view value);

/// Applies one "KEY=VALUE".
void Assign(std::string_view assignment);

/// Applies a file's text: one assignment a line, with blank lines and "#" comments between them.
void AssignAll(std::string_view text, std::string_view fileName);

/// Every declared setting, by key.
std::vector<const Setting*> All();

}  // namespace Settings
}  // namespace reef
