#include "core/utils/input_checks.h"

#include <array>

#include "engine/text/date_time.h"
#include "engine/text/regex.h"
#include "engine/text/strings.h"
#include "engine/text/utf.h"

namespace reef::Utils {
namespace {

constexpr size_t kBirthdayStart = 6;

/// `id` is all digits.
bool HasProvince(std::string_view id) {
    constexpr std::string_view kProvinces =
        "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";
    return Strings::Contains(kProvinces, id.substr(0, 2));
}

bool IsDate(std::string_view yyyyMMdd) {
    const auto field = [&](size_t start, size_t size) { return Strings::ParseInt(yyyyMMdd.substr(start, size)); };
    return DateTime{field(0, 4), field(4, 2), field(6, 2)}.IsValid();
}

/// ISO 7064 MOD 11-2, as GB 11643-1999 uses it.
char CheckCharacter(std::string_view digits) {
    constexpr std::array kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    constexpr std::string_view kCharacters = "10x98765432";
    int sum = 0;
    for (size_t i = 0; i < kWeights.size(); ++i) sum += kWeights[i] * (digits[i] - '0');
    return kCharacters[sum % kCharacters.size()];
}

}  // namespace

std::string CheckUserNameLengthLimit(std::string_view str, int length) {
    std::u32string units;
    for (const char32_t c : Utf::Decode(str))
        units += c > 0xFFFF ? std::u32string(2, Utf::kReplacement) : std::u32string(1, c);
    std::string kept;
    int weight = 0;
    for (const char32_t unit : units) {
        const bool ideograph = unit >= 0x4E00 && unit <= 0x9FA5;
        weight += ideograph ? 2 : 1;
        if (weight > length) break;
        Utf::Append(kept, unit);
    }
    return kept;
}

bool CheckPhoneNumberFormat(std::string_view phoneNum) { return Regex(R"(^[1]+[3-9]+\d{9})").IsMatch(phoneNum); }
bool CheckIsNumber(std::string_view text) { return text.empty() || Strings::IsDigits(text); }
bool CheckVerificationCodeFormat(std::string_view text) { return Regex(R"(^\d{6}$)").IsMatch(text); }
bool CheckPasswordFormat(std::string_view text) { return Regex("^[0-9a-zA-Z]{6,20}$").IsMatch(text); }

bool CheckResetPasswordFormat(std::string_view text) {
    return Regex("^(?=.*?[a-zA-Z])(?=.*?[0-9])[a-zA-Z0-9]{6,20}$").IsMatch(text);
}

bool CheckIDCard15(std::string_view id) {
    // Exactly fifteen digits: a longer number would otherwise pass on its leading digits alone.
    // The century only decides whether 29 February exists in the year "00", and it does.
    return id.size() == 15 && Strings::IsDigits(id) && HasProvince(id) &&
           IsDate(std::string("20").append(id.substr(kBirthdayStart, 6)));
}

bool CheckIDCard18(std::string_view id) {
    if (id.size() != 18) return false;
    const std::string_view digits = id.substr(0, 17);
    return Strings::IsDigits(digits) && HasProvince(digits) && IsDate(digits.substr(kBirthdayStart, 8)) &&
           Strings::ToLower(id).back() == CheckCharacter(digits);
}

}  // namespace reef::Utils
