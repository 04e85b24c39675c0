/*
 * Carries one request through libcurl, from options to response. The constructor sets the address,
 * limits, body and headers; then libcurl hands each piece of the answer to `OnBytes`, and
 * `Receive` counts it and adds it to the body or the download. `Finish` comes once at the end and
 * turns libcurl's code and what was gathered into the response. libcurl keeps pointers to this
 * object and to the request's body, so neither may move while the transfer runs.
 */
#include "engine/io/http_transfer.h"

#include <algorithm>
#include <cmath>

#include <curl/curl.h>

#include "engine/base/error.h"
#include "engine/io/url.h"

namespace reef {
namespace {

constexpr long kMaxRedirects = 8;
constexpr long kStallSeconds = 30;
constexpr double kLongestTimeoutSeconds = 86400;

}  // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<HttpTask::State> state)
    : task(std::move(state)),
      headers(nullptr, curl_slist_free_all),
      form(nullptr, curl_mime_free),
      easy(curl_easy_init(), curl_easy_cleanup) {
    if (!easy) Fail("Cannot start a request");
    const HttpRequest& request = task->request;
    SetAddress();
    SetLimits();
    if (request.method == HttpRequest::Method::Post) SetBody();
    if (request.method == HttpRequest::Method::Head) curl_easy_setopt(Handle(), CURLOPT_NOBODY, 1L);
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        // libcurl sends the line as it is, so a line break in a value would begin another header.
        if (line.find_first_of("\r\n") != line.npos) Fail("A header holds a line break");
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    headers.reset(curl_slist_append(headers.release(), "Expect:"));  // saves a round trip before a long body
    if (!request.downloadPath.empty()) download.emplace(request.downloadPath);

    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(Handle(), CURLOPT_USERAGENT, "Reefshot");
    // Without this libcurl may use signals to time out name lookups, which does not go with
    // several threads.
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBytes);
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, this);
}

void HttpTransfer::SetAddress() {
    const WebUrl url = WebUrl::Usable(task->request.url);
    curl_easy_setopt(Handle(), CURLOPT_URL, task->request.url.c_str());
    // An empty proxy makes libcurl ignore the proxy variables of the environment, so a request to
    // this machine goes there directly.
    if (url.IsLoopback()) curl_easy_setopt(Handle(), CURLOPT_PROXY, "");
    curl_easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(Handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
    // A redirect must never lead from an encrypted address, or from this machine, to the open network in the clear.
    curl_easy_setopt(Handle(), CURLOPT_REDIR_PROTOCOLS_STR,
                     WebUrl::PlainAllowed() && !url.secure ? "http,https" : "https");
}

void HttpTransfer::SetLimits() {
    const double timeout = std::min(task->request.timeoutSeconds, kLongestTimeoutSeconds);
    if (timeout > 0) {
        // Rounding up matters because libcurl takes 0 as no limit: 0.0004 seconds become 1 ms. The
        // cap above keeps the value at 86400000 or less, which fits a `long`.
        curl_easy_setopt(Handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeout * 1000)));
        return;
    }
    curl_easy_setopt(Handle(), CURLOPT_CONNECTTIMEOUT, kStallSeconds);
    // Under 1 byte a second for 30 seconds counts as stalled, so a long download goes on while
    // bytes arrive.
    curl_easy_setopt(Handle(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(Handle(), CURLOPT_LOW_SPEED_TIME, kStallSeconds);
}

void HttpTransfer::SetBody() {
    const HttpRequest& request = task->request;
    if (request.multipart.empty()) {
        // The size is given because the body may hold zero bytes, where libcurl would otherwise
        // stop. The bytes are not copied; they stay alive in the task that this object holds.
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDS, request.body.data());
        return;
    }
    form.reset(curl_mime_init(Handle()));
    for (const auto& [name, value] : request.multipart) {
        curl_mimepart* part = curl_mime_addpart(form.get());
        if (!name.empty()) curl_mime_name(part, name.c_str());
        curl_mime_data(part, value.data(), value.size());
    }
    curl_easy_setopt(Handle(), CURLOPT_MIMEPOST, form.get());
}

// An exception must not pass through libcurl's C code, so its text is kept and the returned code
// makes libcurl end the transfer. `Finish` then prefers that text to libcurl's own.
size_t HttpTransfer::OnBytes(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    try {
        transfer.Receive({bytes, count});
        return count;
    } catch (const std::exception& error) {
        transfer.response.error = error.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

void HttpTransfer::Receive(std::string_view bytes) {
    curl_off_t length = 0;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl gives -1 for an unknown length; `HttpTask::Progress` takes 0 as unknown.
    task->expected = std::max<int64_t>(length, 0);
    task->received += static_cast<int64_t>(bytes.size());
    // Checked before the bytes are stored, so neither the body nor the file grows beyond the
    // limit; exactly `maxBytes` still passes.
    if (task->received > task->request.maxBytes) Fail("The answer is longer than {} bytes", task->request.maxBytes);
    if (download) {
        download->Append(bytes);
    } else {
        response.body += bytes;
    }
}

HttpResponse HttpTransfer::Finish(int code) {
    if (code != CURLE_OK) {
        // The general text for the code, because the detailed one may quote the address.
        const std::string reason = curl_easy_strerror(static_cast<CURLcode>(code));
        return {.error = response.error.empty() ? reason : response.error,
                .timedOut = code == CURLE_OPERATION_TIMEDOUT};
    }
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    curl_off_t length = -1;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    response.contentLength = length;
    try {
        // The bytes of an answer with status 404, say, went to the download too but are not
        // committed, and `body` stays empty.
        if (download && response.Ok() && !task->cancelled) download->Commit();
    } catch (const Error& error) {
        return {.error = error.what()};
    }
    // A plain `return` would copy the member, body and all. The move leaves `response` spent.
    return std::move(response);
}

}  // namespace reef
