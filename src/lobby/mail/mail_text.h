#pragma once

#include <string>
#include <string_view>

namespace reef::Mail {

/// A mail's text in the player's language. The server writes some system mails in fixed wordings; each has a text key
/// that is the same wording with holes, so a translation can replace it. Any other text may itself be a key.
std::string TranslateText(std::string_view text);

}  // namespace reef::Mail
