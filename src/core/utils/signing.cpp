#include "core/utils/signing.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/io/crypto.h"
#include "engine/io/query_signing.h"
#include "engine/text/encoding.h"
#include "engine/text/strings.h"

namespace reef::Utils {
namespace {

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

}  // namespace

std::string GetUrlParamsWithoutNicai(const UrlParams& params) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : params) pairs.push_back(name + "=" + FormEncode(value));
    return Strings::Join(pairs, "&");
}

std::string GetUrlParamsWithNicai(std::string_view nicaiKey, const UrlParams& params) {
    return fmt::format("{}&{}={}", GetUrlParamsWithoutNicai(params), nicaiKey, GetUrlParamsCode(params));
}

std::string GetUrlParams(const UrlParams& params) { return GetUrlParamsWithNicai("code", params); }

std::string GetUrlParamsWithCode(const UrlParams& params) {
    return GetUrlParamsWithoutNicai(params) + "&code=" + GetUrlParamsDigest(params);
}

std::string GetUrlParamsCode(const UrlParams& params) { return QuerySigning::Code(params); }
std::string GetUrlParamsDigest(const UrlParams& params) { return QuerySigning::Digest(params); }

std::string GetMd5(std::string_view source) { return Strings::ToUpper(Crypto::Md5Hex(source)); }

std::string EncryptDesEcb(std::string_view sourceStr, std::string_view key) {
    return QuerySigning::Encipher(sourceStr, key);
}

std::string Encrypt8(std::string_view data, std::string_view keys) {
    if (data.size() != kDesBlock) Fail("a DES block has {} bytes, not {}", kDesBlock, data.size());
    return Crypto::DesEcbEncrypt(keys, data);
}

std::string DesNicaiAndBase64(std::string_view source) { return QuerySigning::Seal(source); }

}  // namespace reef::Utils
