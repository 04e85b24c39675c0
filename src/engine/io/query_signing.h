#pragma once

#include <map>
#include <string>
#include <string_view>

/// The two signatures of a query, for the side that signs and the side that checks. Both cover the raw values, so a
/// service decodes before it checks. The secrets are the "sign.*" settings. Callable from any thread.
namespace reef::QuerySigning {

using Params = std::map<std::string, std::string>;

/// The upper-case MD5 of the sealed parameters.
std::string Code(const Params& params);
/// The lower-case MD5 of the parameters followed by the signing text.
std::string Digest(const Params& params);

/// The Base64 of the text, enciphered between the two salts.
std::string Seal(std::string_view text);
/// Fills the text up with one to eight "0" characters and enciphers it under the first eight bytes of the key.
std::string Encipher(std::string_view text, std::string_view key);

}  // namespace reef::QuerySigning
