#pragma once

#include <string>
#include <string_view>

#include "core/utils/signing.h"
#include "engine/base/callback.h"

/// The client's HTTP requests. A callback runs on the main thread in a later frame, unless its owner is gone by then.
/// Time-outs are whole seconds, 0 for none. Nothing is retried.
namespace reef::Utils {

inline constexpr int kHttpOk = 0;
inline constexpr int kHttpFailed = -1;
/// Only HttpGet2 tells an error status from other failures.
inline constexpr int kHttpErrorStatus = -2;

/// Gets kHttpOk and the body, or another code and what went wrong.
using HttpCallback = Callback<void(int code, const std::string& text)>;

void HttpGet(std::string_view url, int timeout, HttpCallback cb);
void HttpGet2(std::string_view url, int timeout, HttpCallback cb);
/// Posts a multipart form whose one unnamed part is `data`.
void HttpPost(std::string_view url, std::string_view data, int timeout, HttpCallback cb = {});
/// Posts the parameters as a URL-encoded form, with their request code.
void HttpPost(std::string_view url, const UrlParams& paramsDict, int timeout, HttpCallback cb = {});

/// The address with a "/" at its end.
std::string AdjustUrl(std::string_view url);

}  // namespace reef::Utils
