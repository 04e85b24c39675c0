#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace reef {

struct HttpRequest {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    enum class Method { Get, Post, Head };

    /// "https", or "http" to this machine; other plain addresses need the setting "http.allow_plain".
    std::string url;
    Method method = Method::Get;
    Fields headers;
    /// A POST sends `multipart` as form data if it has fields, and else `body`.
    std::string body;
    Fields multipart;
    /// The limit for the whole request in real seconds. With 0 only a stalled transfer times out.
    double timeoutSeconds = 0;
    /// If set, the body goes into this file, which appears only once it has arrived whole with a good status.
    std::string downloadPath;
    /// A longer body fails the request.
    int64_t maxBytes = int64_t{256} << 20;
};

struct HttpResponse {
    /// 0 when no whole answer arrived.
    int status = 0;
    std::string body;
    /// Why no whole answer arrived. It never quotes the address's query.
    std::string error;
    bool timedOut = false;
    /// As the header announced it; negative when it did not.
    int64_t contentLength = -1;

    bool IsNetworkError() const { return !error.empty(); }
    bool IsHttpError() const { return status >= 400; }
    bool Ok() const { return status >= 200 && status < 300; }
};

/// A handle of a request. Dropping it does not stop the request.
class HttpTask {
public:
    struct State;

    HttpTask() = default;
    explicit HttpTask(std::shared_ptr<State> state) : state(std::move(state)) {}
    explicit operator bool() const { return state != nullptr; }

    /// True from the pump that delivers the response.
    bool IsDone() const;
    /// Throws until the request is done.
    const HttpResponse& Response() const;
    int64_t ReceivedBytes() const;
    /// From 0 to 1; 0 while the length is unknown.
    float Progress() const;
    /// Stops the request: it is done at once, with an error, and its callback is never called.
    void Cancel();

private:
    std::shared_ptr<State> state;
};

/// Requests run on a thread of their own; everything here is called on the main thread.
namespace Http {

using OnDone = std::function<void(const HttpResponse&)>;

/// Every outcome, a refused address too, arrives through a later `Pump`.
HttpTask Send(HttpRequest request, OnDone onDone = {});
HttpTask Get(std::string url, OnDone onDone = {});

/// Delivers finished requests. An error in a callback is logged.
void Pump();
/// Whether any request has yet to be delivered.
bool IsBusy();
/// Blocks until a response is ready for `Pump`, nothing is in flight, or the real seconds have passed.
void WaitForResponse(double seconds);
/// Likewise for every request. The next `Pump` delivers them in the order of their sending, so that a run repeats.
void WaitForAll(double seconds);
/// Cancels everything and ends the thread. A later `Send` starts it again.
void Shutdown();

}  // namespace Http
}  // namespace reef
