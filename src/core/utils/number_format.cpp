#include "core/utils/number_format.h"

#include <array>

#include "config/texts.h"
#include "core/global.h"

namespace reef::Utils {
namespace {

constexpr int64_t kThousand = 1'000;
constexpr int64_t kWan = 10'000;
constexpr int64_t kMillion = 1'000'000;
constexpr int64_t kYi = 100'000'000;
constexpr int64_t kBillion = 1'000'000'000;

std::string Plain(int64_t n) { return std::to_string(n); }
std::string Grouped(int64_t n) { return ToText(n, "N0"); }
std::string InWan(const std::string& count) { return Config::StrFormat("string_Xwan", count); }
std::string InYi(const std::string& count) { return Config::StrFormat("string_Xyi", count); }

double YiOf(int64_t n) { return static_cast<double>(n) / kYi; }

/// Below a hundred yi the decimals show, as far as four characters go.
std::string ShortYi(int64_t n) { return InYi(n < 100 * kYi ? ToText(YiOf(n)).substr(0, 4) : Plain(n / kYi)); }

/// Writes the number in the largest unit of which it has `least`.
std::string WithLatinUnit(int64_t number, int least, std::string (*quotient)(int64_t number, int64_t unit)) {
    static constexpr std::array<std::pair<int64_t, char>, 3> kUnits{
        {{kBillion, 'B'}, {kMillion, 'M'}, {kThousand, 'K'}}};
    for (const auto& [unit, letter] : kUnits) {
        if (number >= least * unit) return quotient(number, unit) + letter;
    }
    return Plain(number);
}

std::string WholeQuotient(int64_t number, int64_t unit) { return Plain(number / unit); }
std::string FloatQuotient(int64_t number, int64_t unit) {
    return ToText(static_cast<float>(number) / static_cast<float>(unit));
}

}  // namespace

const std::string& GetLang() { return Global::lang; }

std::string GetGainNumberString(int64_t gain) { return Grouped(gain); }
std::string GetGainNumberStringWithWan(int64_t n) { return n < kWan ? Plain(n) : InWan(Grouped(n / kWan)); }

std::string MoneyFormat(int64_t money, int minLength) {
    const int64_t excess = std::ssize(Plain(money)) - minLength;
    if (excess < 0) return Grouped(money);
    if (GetLang() == "EN") return excess < 3 ? Grouped(money / kThousand) + "K" : Grouped(money / kMillion) + "M";
    return excess < 4 ? InWan(Grouped(money / kWan)) : InYi(ToText(YiOf(money), "0.##"));
}

std::string FormatNumber(int64_t n) {
    if (n < kThousand) return Plain(n);
    if (n < kMillion) return Grouped(n);
    if (n < kYi) return InWan(Plain(n / kWan));
    return n < kThousand * kYi ? ShortYi(n) : InYi(Grouped(n / kYi));
}

std::string FormatNumberReward(int64_t num) {
    if (num < 10 * kWan) return Plain(num);
    return num < kYi ? InWan(Plain(num / kWan)) : ShortYi(num);
}

std::string FormatNumberWeaponMulti(int64_t n) { return n < kMillion ? Plain(n) : InWan(Plain(n / kMillion)); }

std::string FormatNumberToKM(int64_t number) { return WithLatinUnit(number, 1, WholeQuotient); }
std::string FormatNumberToFloatKMB(int64_t number) { return WithLatinUnit(number, 1, FloatQuotient); }
std::string FormatNumberToIntKMB(int64_t number) { return WithLatinUnit(number, 10, WholeQuotient); }

}  // namespace reef::Utils
