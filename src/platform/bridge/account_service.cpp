/*
 * Signs requests to the account service, builds the address for user details, and sorts each reply
 * into success, refusal or no verdict at all.
 */
#include "platform/bridge/account_service.h"

#include "core/global.h"
#include "core/utils/server_clock.h"
#include "engine/base/error.h"

namespace reef::AccountService {

void Get(std::string_view path, const Utils::UrlParams& params, Utils::HttpCallback callback) {
    Utils::HttpGet(Global::sdkUrl + std::string(path) + Utils::GetUrlParams(params), kTimeoutSeconds,
                   std::move(callback));
}

std::string UserInfoUrl(int64_t userId) {
    return Utils::AdjustUrl(Global::srvUrl) + "nautexo/sales/getUserInfo?" +
           Utils::GetUrlParamsWithCode({{"clientId", Global::clientId},
                                        {"userId", std::to_string(userId)},
                                        {"time", Utils::GetTimeStampStr()},
                                        {"token", Global::token}});
}

// Text that fails to parse becomes null JSON, so it meets the same object check as valid JSON of
// another kind.
Reply::Reply(std::string_view text) : Reply(Parsed{Json::TryParse(text).value_or(nullptr)}) {
    if (!whole.IsObject()) Fail("the account service's reply is not a JSON object");
}

// Members initialise in declaration order, so whole is filled before result and succeeded read
// from it. {"result": {"code": 0}} succeeds, while a missing code counts as -1 and leaves
// succeeded false.
Reply::Reply(Parsed parsed)
    : whole(std::move(parsed.json)),
      result(whole.Get("result")),
      succeeded(result.Has("code") && result.Int("code", -1) == 0) {}

Reply Reply::Lenient(std::string_view text) { return Reply(Parsed{Json::TryParse(text).value_or(nullptr)}); }

std::optional<std::string> Reply::Refusal() const {
    if (succeeded || !result.Has("code")) return std::nullopt;
    return result.String("info");
}

}  // namespace reef::AccountService
