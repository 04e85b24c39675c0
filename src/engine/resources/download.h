#pragma once

#include <functional>

#include "engine/io/http.h"

namespace reef {

enum class DownloadState { Idle, Loading, Succeed, Failed };

/// One file that is fetched until it passes a check or its retries are used up.
class Download {
public:
    struct Plan {
        /// The request of an attempt, counted from 0.
        std::function<HttpRequest(int64_t attempt)> request;
        /// Throws, with the reason, to refuse what has arrived.
        std::function<void(const HttpResponse&)> accept;
        int retries = 0;
    };

    /// Sends the first request.
    explicit Download(Plan plan);
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    DownloadState Update();

    /// Of the current attempt.
    int64_t ReceivedBytes() const { return task ? task.ReceivedBytes() : 0; }
    float Progress() const { return task ? task.Progress() : 0; }
    /// Why the last attempt failed.
    const std::string& Error() const { return error; }

private:
    void Judge(const HttpResponse& response);

    Plan plan;
    DownloadState state = DownloadState::Loading;
    HttpTask task;
    int64_t failures = 0;
    double retryAt = 0;
    std::string error;
};

}  // namespace reef
