/*
 * Runs one request at a time and repeats it after a pause until an answer is accepted or the
 * retries are used up. Update drives it all: it judges a finished task, and sends the next attempt
 * once the pause is over.
 */
#include "engine/resources/download.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/resources/modules.h"

namespace reef {
namespace {

/// The first retry, which goes to the other server, is immediate; each later one waits this much longer.
constexpr double kPauseStep = 0.5, kLongestPause = 5;

}  // namespace

Download::Download(Plan given) : plan(std::move(given)), task(Http::Send(plan.request(0))) {}

Download::~Download() {
    if (task && !task.IsDone()) task.Cancel();
}

DownloadState Download::Update() {
    if (state != DownloadState::Loading) return state;
    if (task && task.IsDone()) Judge(task.Response());
    if (!task && state == DownloadState::Loading && Clock::SteadySeconds() >= retryAt)
        task = Http::Send(plan.request(failures));
    return state;
}

void Download::Judge(const HttpResponse& response) {
    // A network error, a bad status and a refusal by the plan all arrive as exceptions, so they
    // share one retry path.
    try {
        if (response.IsNetworkError()) Fail("{}", response.error);
        if (!response.Ok()) Fail("the server answered {}", response.status);
        plan.accept(response);
        state = DownloadState::Succeed;
        return;
    } catch (const std::exception& refusal) {
        error = refusal.what();
    }
    Modules::Log(Modules::LogLevel::Log, "A download failed: " + error);
    task = {};
    // Uses the count before it is raised: the pauses are 0, 0.5, 1 and so on up to 5 seconds. With
    // retries = 2 the third failure is final.
    retryAt = Clock::SteadySeconds() + std::min(static_cast<double>(failures) * kPauseStep, kLongestPause);
    if (++failures > plan.retries) state = DownloadState::Failed;
}

}  // namespace reef
