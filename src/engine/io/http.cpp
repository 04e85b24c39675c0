/*
 * Runs HTTP requests on one worker thread and hands their results to the main thread. `Send`
 * queues a task and wakes the worker, which turns it into an `HttpTransfer`, drives it through a
 * libcurl multi handle and puts the outcome in `finished`. `Pump` takes the outcomes from there,
 * stores each response in its task and calls the callback, so callbacks run on the thread that
 * pumps. Both queues are shared under a mutex, and a cancellation reaches the worker through a
 * flag in the task.
 */
#include "engine/io/http.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/base/error.h"
#include "engine/io/http_transfer.h"

namespace reef {
namespace {

using Task = std::shared_ptr<HttpTask::State>;

struct Outcome {
    Task task;
    HttpResponse response;
};

/// The thread that runs all transfers.
class Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        if (!multi) Fail("HTTP cannot be started");
        thread = std::thread(&Worker::Run, this);
    }

    ~Worker() {
        // The flag is set before the wake-up so that the woken thread sees it. The join precedes
        // the clean-up because `Run` still detaches its transfers from `multi` as it ends.
        stopping = true;
        Wake();
        thread.join();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Start(Task task) {
        const std::lock_guard held(lock);
        queued.push_back(std::move(task));
        Wake();
    }

    // libcurl allows this call from any thread, and a wake-up sent while the worker is not polling
    // makes its next poll return at once, so none is lost.
    void Wake() { curl_multi_wakeup(multi); }

    std::vector<Outcome> TakeFinished() {
        const std::lock_guard held(lock);
        return std::exchange(finished, {});
    }

    void WaitForFinished(double seconds) {
        std::unique_lock held(lock);
        anyFinished.wait_for(held, std::chrono::duration<double>(seconds), [&] { return !finished.empty(); });
    }

    /// Also puts the outcomes in the order of `tasks`.
    void WaitForAll(const std::vector<Task>& tasks, double seconds) {
        // Outcomes of tasks that are not in `tasks`, such as cancelled ones, do not count and rank
        // last: with A, B, C awaited, finished C, X, A becomes A, C, X.
        const auto rank = [&](const Outcome& outcome) { return std::find(tasks.begin(), tasks.end(), outcome.task); };
        const auto awaited = [&](const Outcome& outcome) { return rank(outcome) != tasks.end(); };
        std::unique_lock held(lock);
        anyFinished.wait_for(held, std::chrono::duration<double>(seconds), [&] {
            return std::count_if(finished.begin(), finished.end(), awaited) == std::ssize(tasks);
        });
        std::sort(finished.begin(), finished.end(),
                  [&](const Outcome& a, const Outcome& b) { return rank(a) < rank(b); });
    }

private:
    void Run() {
        constexpr int kIdleMs = 10'000;
        while (!stopping) {
            // Queued tasks are added before the cancelled ones are dropped, so one cancelled while
            // still queued never reaches the network.
            StartQueued();
            Drop([](const HttpTransfer& transfer) { return transfer.Task()->cancelled.load(); });
            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
                // Removing the handle invalidates `message`, so `Finish` gets the two values and
                // not the pointer.
                if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi, nullptr, 0, kIdleMs, nullptr);
        }
        Drop([](const HttpTransfer&) { return true; });
    }

    std::vector<Task> TakeQueued() {
        const std::lock_guard held(lock);
        return std::exchange(queued, {});
    }

    void StartQueued() {
        for (const Task& task : TakeQueued()) {
            try {
                running.push_back(std::make_unique<HttpTransfer>(task));
                curl_multi_add_handle(multi, running.back()->Handle());
            } catch (const std::exception& error) {
                // A request that cannot be set up, say for a header with a line break, ends as an
                // ordinary outcome; an exception that left the worker thread would end the
                // program.
                Report({task, {.error = error.what()}});
            }
        }
    }

    void Finish(CURL* handle, CURLcode code) {
        const auto isIt = [&](const HttpTransfer& transfer) { return transfer.Handle() == handle; };
        HttpTransfer& transfer = **std::find_if(running.begin(), running.end(), [&](auto& t) { return isIt(*t); });
        // Built before `Drop`, which destroys the transfer that the reference points to.
        Outcome outcome{transfer.Task(), transfer.Finish(code)};
        Drop(isIt);  // first, so that a failed download's file is gone when the caller hears of it
        Report(std::move(outcome));
    }

    template <class Predicate>
    void Drop(Predicate chosen) {
        std::erase_if(running, [&](const auto& transfer) {
            if (!chosen(*transfer)) return false;
            curl_multi_remove_handle(multi, transfer->Handle());
            return true;
        });
    }

    void Report(Outcome outcome) {
        const std::lock_guard held(lock);
        finished.push_back(std::move(outcome));
        anyFinished.notify_all();
    }

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<HttpTransfer>> running;
    std::atomic<bool> stopping{false};

    // Guards `queued` and `finished`. `running` needs no lock, as only the worker thread uses it.
    std::mutex lock;
    std::condition_variable anyFinished;
    std::vector<Task> queued;
    std::vector<Outcome> finished;

    std::thread thread;
};

/// The main thread's side. It is never destroyed, so objects that die with the program can still cancel their requests.
struct Client {
    std::unique_ptr<Worker> worker;
    std::vector<Task> undelivered;
};

Client& TheClient() {
    static Client& client = *new Client;
    return client;
}

// Makes a worker for the first request and again after a shutdown, while the static inside
// registers the exit handler just once.
Worker& StartedWorker() {
    Client& client = TheClient();
    if (!client.worker) {
        client.worker = std::make_unique<Worker>();
        // After libcurl has set TLS up, so that the thread ends before the TLS library's own exit handler runs.
        [[maybe_unused]] static const int registered = std::atexit(Http::Shutdown);
    }
    return *client.worker;
}

/// Marks the task done and hands its callback over.
Http::OnDone Settle(const Task& task, HttpResponse response) {
    task->response = std::move(response);
    std::erase(TheClient().undelivered, task);
    return std::exchange(task->onDone, {});
}

}  // namespace

bool HttpTask::IsDone() const { return state && state->response; }

const HttpResponse& HttpTask::Response() const {
    if (!IsDone()) Fail("the request is not done");
    return *state->response;
}

int64_t HttpTask::ReceivedBytes() const { return state ? state->received.load() : 0; }

float HttpTask::Progress() const {
    if (IsDone() && Response().Ok()) return 1;
    const int64_t expected = state ? state->expected.load() : 0;
    return expected > 0 ? std::min(1.f, static_cast<float>(ReceivedBytes()) / static_cast<float>(expected)) : 0;
}

void HttpTask::Cancel() {
    if (!state || IsDone()) return;
    // The flag comes first, so that the woken worker finds it set. An outcome already in
    // `finished` stays there, and `Pump` skips it by the same flag.
    state->cancelled = true;
    if (const auto& worker = TheClient().worker) worker->Wake();
    Settle(state, {.error = "Request aborted"});
}

namespace Http {

HttpTask Send(HttpRequest request, OnDone onDone) {
    const auto task = std::make_shared<HttpTask::State>();
    task->request = std::move(request);
    task->onDone = std::move(onDone);
    // If the worker cannot be made, this throws before `undelivered` has an entry that would keep
    // `IsBusy` true.
    StartedWorker().Start(task);
    TheClient().undelivered.push_back(task);
    return HttpTask(task);
}

HttpTask Get(std::string url, OnDone onDone) { return Send({.url = std::move(url)}, std::move(onDone)); }

void Pump() {
    if (!TheClient().worker) return;
    for (Outcome& outcome : TheClient().worker->TakeFinished()) {
        // A callback earlier in this batch may have cancelled this task.
        if (outcome.task->cancelled) continue;
        // The task is settled first, so inside its callback `IsDone` is already true.
        const OnDone onDone = Settle(outcome.task, std::move(outcome.response));
        if (onDone) Guard("HTTP callback", [&] { onDone(*outcome.task->response); });
    }
}

bool IsBusy() { return !TheClient().undelivered.empty(); }

void WaitForResponse(double seconds) {
    if (IsBusy()) TheClient().worker->WaitForFinished(seconds);
}

void WaitForAll(double seconds) {
    if (IsBusy()) TheClient().worker->WaitForAll(TheClient().undelivered, seconds);
}

// Each `Cancel` takes its task out of `undelivered`, which ends the loop. The handle made there
// keeps the task alive while its entry is erased.
void Shutdown() {
    while (IsBusy()) HttpTask(TheClient().undelivered.back()).Cancel();
    TheClient().worker.reset();
}

}  // namespace Http
}  // namespace reef
