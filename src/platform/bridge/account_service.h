#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/utils/web.h"
#include "engine/io/json.h"

/// What the users of the account service share: its requests, its replies and the saved login.
namespace reef::AccountService {

/// In seconds, and kept short: a wait of thousands of seconds would leave a player facing a dead host for hours.
inline constexpr int kTimeoutSeconds = 20;
/// For requests that the player waits on without being told.
inline constexpr int kShortTimeoutSeconds = 5;

inline constexpr std::string_view kGuestLoginPath = "open/v4/user/ios/creategt?";
inline constexpr std::string_view kTokenLoginPath = "open/v4/user/ios/lbtoken?";

inline constexpr char kLastLoginType[] = "lastLoginType";
inline constexpr char kLastLoginToken[] = "lastLoginToken";

inline constexpr char kGuestLogin[] = "qvGuest";
inline constexpr char kAccountLogin[] = "qvAccount";
inline constexpr char kOneTapLogin[] = "shanyan";

/// Of `Global::realNameSdk`: the account service certifies players itself.
inline constexpr char kOwnRealNameSdk[] = "qorvane";

inline constexpr char kRetry[] = "网络连接失败，请重试";
inline constexpr char kRetryLater[] = "网络连接失败，请稍后重试";

/// A signed request on the account root. `path` ends in "?".
void Get(std::string_view path, const Utils::UrlParams& params, Utils::HttpCallback callback);

/// The address at which the game's web service tells a user's name and level.
std::string UserInfoUrl(int64_t userId);

/// {"result": {"code", "info", ...}}
struct Reply {
    /// Throws for a text that is no JSON object.
    explicit Reply(std::string_view text);
    /// For a text that is no JSON object, a reply without a code: it has neither succeeded nor been refused.
    static Reply Lenient(std::string_view text);

    /// The service's reason for a refusal; nothing for a success, and for a reply without a code.
    std::optional<std::string> Refusal() const;

    Json whole, result;
    bool succeeded = false;

private:
    struct Parsed {
        Json json;
    };
    explicit Reply(Parsed parsed);
};

}  // namespace reef::AccountService
