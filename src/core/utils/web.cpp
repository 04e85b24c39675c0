/*
 * Sends GET and POST requests and reduces each response to a code and a text. The public functions
 * differ in the body they build and in the code they want for an HTTP error status; Send does the
 * rest and calls back once per response.
 */
#include "core/utils/web.h"

#include "engine/io/http.h"

namespace reef::Utils {
namespace {

void Send(HttpRequest request, std::string_view url, int timeout, int errorStatusCode, HttpCallback cb) {
    request.url = url;
    request.timeoutSeconds = timeout;
    Http::Send(std::move(request), [errorStatusCode, cb = std::move(cb)](const HttpResponse& response) {
        if (response.IsNetworkError()) return cb(kHttpFailed, response.error);
        // The caller gets the status as text, such as "HTTP/1.1 404", and not the body that came
        // with it.
        if (response.IsHttpError()) return cb(errorStatusCode, "HTTP/1.1 " + std::to_string(response.status));
        cb(kHttpOk, response.body);
    });
}

}  // namespace

void HttpGet(std::string_view url, int timeout, HttpCallback cb) { Send({}, url, timeout, kHttpFailed, std::move(cb)); }

void HttpGet2(std::string_view url, int timeout, HttpCallback cb) {
    Send({}, url, timeout, kHttpErrorStatus, std::move(cb));
}

void HttpPost(std::string_view url, std::string_view data, int timeout, HttpCallback cb) {
    HttpRequest request{.method = HttpRequest::Method::Post};
    request.multipart.emplace_back("", data);
    Send(std::move(request), url, timeout, kHttpFailed, std::move(cb));
}

void HttpPost(std::string_view url, const UrlParams& paramsDict, int timeout, HttpCallback cb) {
    HttpRequest request{.method = HttpRequest::Method::Post, .body = GetUrlParams(paramsDict)};
    if (paramsDict.empty()) request.body.erase(0, 1);  // no "&" before the only field
    // Send leaves the headers alone, so the form type has to be set here for the server to read
    // the body as fields.
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    Send(std::move(request), url, timeout, kHttpFailed, std::move(cb));
}

// "a/b" becomes "a/b/", "a/b/" stays as it is, and an empty address becomes "/".
std::string AdjustUrl(std::string_view url) { return std::string(url).append(url.ends_with('/') ? "" : "/"); }

}  // namespace reef::Utils
