#pragma once

#include <map>
#include <string>
#include <string_view>

/// Query strings for the game's HTTP services, with their signatures. The secrets are the "sign.*" settings, which the
/// services share. All of it is callable from any thread.
namespace reef::Utils {

/// The services expect their parameters sorted by name, as this keeps them.
using UrlParams = std::map<std::string, std::string>;

/// "a=1%2F2&b=x+y", unsigned. Append these to an address that ends in "?".
std::string GetUrlParamsWithoutNicai(const UrlParams& params);
/// With the request code last, under the name `nicaiKey`.
std::string GetUrlParamsWithNicai(std::string_view nicaiKey, const UrlParams& params);
/// With the request code last, as "code".
std::string GetUrlParams(const UrlParams& params);
/// With the keyed digest last, as "code".
std::string GetUrlParamsWithCode(const UrlParams& params);

/// The two signatures. Both cover the raw values, so a service decodes before it checks.
/// The request code is the upper-case MD5 of `DesNicaiAndBase64` of the parameters.
std::string GetUrlParamsCode(const UrlParams& params);
/// The keyed digest is the lower-case MD5 of the parameters followed by the signing text.
std::string GetUrlParamsDigest(const UrlParams& params);

/// In upper-case hexadecimal.
std::string GetMd5(std::string_view source);
/// Fills the text up with one to eight "0" characters and enciphers it under the first eight bytes of the key.
std::string EncryptDesEcb(std::string_view sourceStr, std::string_view key);
/// One DES block.
std::string Encrypt8(std::string_view data, std::string_view keys);
/// The Base64 of the enciphered text between the two salts.
std::string DesNicaiAndBase64(std::string_view source);

}  // namespace reef::Utils
