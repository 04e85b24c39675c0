#include "engine/io/query_signing.h"

#include "engine/base/settings.h"
#include "engine/io/crypto.h"
#include "engine/text/encoding.h"
#include "engine/text/strings.h"

namespace reef::QuerySigning {
namespace {

// The defaults suit the local server. They are public, so a real service must be given values of its own.
const Setting kPrefixSalt{"sign.prefix_salt", "reef::", "The 6 characters before the parameters in a request code"};
const Setting kSuffixSalt{"sign.suffix_salt", "::shot-at-low-tide", "The 18 characters after them"};
const Setting kDesKey{"sign.des_key", "c0ralK3y", "The 8 characters of the request code's DES key"};
const Setting kSigningText{"sign.text", "reefshot-signing94981b447947c1e6af5d8be1e262dd7elocal-server-key",
                           "The 64 characters after the parameters in a keyed digest"};

constexpr size_t kDesBlock = 8;

std::string RawQuery(const Params& params) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : params) pairs.push_back(name + "=" + value);
    return Strings::Join(pairs, "&");
}

}  // namespace

std::string Code(const Params& params) { return Strings::ToUpper(Crypto::Md5Hex(Seal(RawQuery(params)))); }

std::string Digest(const Params& params) { return Crypto::Md5Hex(RawQuery(params) + kSigningText.Text()); }

std::string Seal(std::string_view text) {
    return Base64Encode(Encipher(kPrefixSalt.Text().append(text) + kSuffixSalt.Text(), kDesKey.Text()));
}

std::string Encipher(std::string_view text, std::string_view key) {
    std::string filled(text);
    filled.append(kDesBlock - filled.size() % kDesBlock, '0');
    return Crypto::DesEcbEncrypt(key.substr(0, kDesBlock), filled);
}

}  // namespace reef::QuerySigning
