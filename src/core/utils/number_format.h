#pragma once

#include <cstdint>
#include <string>

/// Amounts as the player reads them. "wan" is 10,000 and "yi" 100,000,000; quotients are cut, not rounded, unless said.
namespace reef::Utils {

const std::string& GetLang();

/// "1,234,567"
std::string GetGainNumberString(int64_t gain);
inline std::string GetGainNumberWithZero(int64_t gain) { return GetGainNumberString(gain); }
/// Plain up to 9,999, then grouped wan.
std::string GetGainNumberStringWithWan(int64_t n);

/// Grouped while the amount has fewer than `minLength` characters; then wan, then yi rounded to two decimals. In
/// English, K and then M.
std::string MoneyFormat(int64_t money, int minLength);

/// Grouped up to 999,999, then wan, then yi.
std::string FormatNumber(int64_t n);
inline std::string AbbrWan(int64_t n) { return FormatNumber(n); }
inline std::string AbbrWanGreatThan10000(int64_t n) { return FormatNumber(n); }
/// Plain up to 99,999, then wan, then yi; never grouped.
std::string FormatNumberReward(int64_t num);
/// Plain up to 999,999; from there it counts millions, under the wan text.
std::string FormatNumberWeaponMulti(int64_t n);

/// "12K", "12M", "12B"
std::string FormatNumberToKM(int64_t number);
/// "1.5K", "1.234567M"
std::string FormatNumberToFloatKMB(int64_t number);
/// Like FormatNumberToKM, but a unit is taken only from ten of it: "9999", "10K", "9999K", "10M".
std::string FormatNumberToIntKMB(int64_t number);

}  // namespace reef::Utils
