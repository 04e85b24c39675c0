#pragma once

#include <map>
#include <string>
#include <string_view>

/// Named source texts as one asset: how the hot-update module is shipped.
namespace reef::SourcePack {

/// By path below hot/, such as "login/panel.lua".
using Sources = std::map<std::string, std::string, std::less<>>;

std::string Encode(const Sources& sources);
/// Throws when the bytes are not a whole pack.
Sources Decode(std::string_view bytes);

}  // namespace reef::SourcePack
