#include "core/utils/signing.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/settings.h"
#include "engine/io/crypto.h"
#include "engine/text/encoding.h"
#include "engine/text/strings.h"

namespace reef::Utils {
namespace {

// The defaults suit the local server. They are public, so a real service must be given values of its own.
const Setting kPrefixSalt{"sign.prefix_salt", "reef::", "The 6 characters before the parameters in a request code"};
const Setting kSuffixSalt{"sign.suffix_salt", "::shot-at-low-tide", "The 18 characters after them"};
const Setting kDesKey{"sign.des_key", "c0ralK3y", "The 8 characters of the request code's DES key"};
const Setting kSigningText{"sign.text", "reefshot-signing94981b447947c1e6af5d8be1e262dd7elocal-server-key",
                           "The 64 characters after the parameters in a keyed digest"};

constexpr size_t kDesBlock = 8;

/// The services' form encoding differs from the standard one in a few marks.
std::string FormEncode(std::string_view value) {
    constexpr std::string_view kKeptMarks = "!*()";
    std::string encoded;
    for (const char& c : value) {
        if (c == ' ')
            encoded += '+';
        else if (c == '~')
            encoded += "%7E";
        else if (kKeptMarks.find(c) != kKeptMarks.npos)
            encoded += c;
        else
            encoded += UrlEncode({&c, 1});
    }
    return encoded;
}

std::string Query(const UrlParams& params, std::string (*spell)(std::string_view value)) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : params) pairs.push_back(name + "=" + spell(value));
    return Strings::Join(pairs, "&");
}

std::string RawQuery(const UrlParams& params) {
    return Query(params, [](std::string_view value) { return std::string(value); });
}

}  // namespace

std::string GetUrlParamsWithoutNicai(const UrlParams& params) { return Query(params, FormEncode); }

std::string GetUrlParamsWithNicai(std::string_view nicaiKey, const UrlParams& params) {
    return fmt::format("{}&{}={}", GetUrlParamsWithoutNicai(params), nicaiKey, GetUrlParamsCode(params));
}

std::string GetUrlParams(const UrlParams& params) { return GetUrlParamsWithNicai("code", params); }

std::string GetUrlParamsWithCode(const UrlParams& params) {
    return GetUrlParamsWithoutNicai(params) + "&code=" + GetUrlParamsDigest(params);
}

std::string GetUrlParamsCode(const UrlParams& params) { return GetMd5(DesNicaiAndBase64(RawQuery(params))); }
std::string GetUrlParamsDigest(const UrlParams& params) {
    return Crypto::Md5Hex(RawQuery(params) + kSigningText.Text());
}

std::string GetMd5(std::string_view source) { return Strings::ToUpper(Crypto::Md5Hex(source)); }

std::string EncryptDesEcb(std::string_view sourceStr, std::string_view key) {
    std::string filled(sourceStr);
    filled.append(kDesBlock - filled.size() % kDesBlock, '0');
    return Crypto::DesEcbEncrypt(key.substr(0, kDesBlock), filled);
}

std::string Encrypt8(std::string_view data, std::string_view keys) {
    if (data.size() != kDesBlock) Fail("a DES block has {} bytes, not {}", kDesBlock, data.size());
    return Crypto::DesEcbEncrypt(keys, data);
}

std::string DesNicaiAndBase64(std::string_view source) {
    return Base64Encode(EncryptDesEcb(kPrefixSalt.Text().append(source) + kSuffixSalt.Text(), kDesKey.Text()));
}

}  // namespace reef::Utils
