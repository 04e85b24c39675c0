#pragma once

#include <string>
#include <string_view>

/// The format checks of the login, binding and real-name screens.
namespace reef::Utils {

/// The longest beginning of the name that weighs at most `length`: an ideograph weighs 2, any other UTF-16 unit 1.
/// Each unit of a character beyond 16 bits, such as an emoji, becomes U+FFFD.
std::string CheckUserNameLengthLimit(std::string_view str, int length);

/// Whether the text begins with a mobile number.
bool CheckPhoneNumberFormat(std::string_view phoneNum);
/// Digits only; the empty text passes.
bool CheckIsNumber(std::string_view text);
/// Six digits.
bool CheckVerificationCodeFormat(std::string_view text);
/// 6 to 20 letters and digits.
bool CheckPasswordFormat(std::string_view text);
/// As a password, with at least one letter and one digit.
bool CheckResetPasswordFormat(std::string_view text);

/// National identity numbers: a province, a real birthday and, in the long form, the check character.
bool CheckIDCard15(std::string_view id);
bool CheckIDCard18(std::string_view id);

}  // namespace reef::Utils
