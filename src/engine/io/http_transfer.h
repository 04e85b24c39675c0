#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "engine/io/atomic_file.h"
#include "engine/io/http.h"

struct curl_mime;
struct curl_slist;

namespace reef {

struct HttpTask::State {
    /// Fixed once the request is sent.
    HttpRequest request;

    std::atomic<int64_t> received{0}, expected{0};
    std::atomic<bool> cancelled{false};

    // The main thread's own.
    Http::OnDone onDone;
    std::optional<HttpResponse> response;
};

/// One request as libcurl sees it. It lives on the HTTP thread.
class HttpTransfer {
public:
    /// Throws for an address that is malformed or not allowed.
    explicit HttpTransfer(std::shared_ptr<HttpTask::State> task);

    void* Handle() const { return easy.get(); }
    const std::shared_ptr<HttpTask::State>& Task() const { return task; }

    /// Takes libcurl's result code once the transfer has ended.
    HttpResponse Finish(int code);

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void SetAddress();
    void SetBody();
    void SetLimits();
    void Receive(std::string_view bytes);
    static size_t OnBytes(char* bytes, size_t, size_t count, void* self);

    std::shared_ptr<HttpTask::State> task;
    Owned<curl_slist> headers;
    Owned<curl_mime> form;
    Owned<void> easy;
    std::optional<AtomicFile> download;
    HttpResponse response;
};

}  // namespace reef
