/*
 * Keeps the scheduled notices in memory, by alarm id, and shows each once its time has come.
 * Schedule starts a single repeating timer, whose ShowDue posts what is due and stops the timer
 * when nothing is left. The notices are not stored, so those still waiting are lost when the game
 * ends.
 */
#include "app/desktop_notices.h"

#include <map>

#ifdef REEF_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

#include "engine/anim/timers.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"

namespace reef::DesktopNotices {
namespace {

const Setting kAllowed{"desktop.notices", "true", "Whether the game may post desktop notices"};
const Setting kLaunchParam{"desktop.notice_param", "",
                           "The param of the notice that started the game, as a notice's click would give it"};

constexpr float kCheckSeconds = 1;

struct Notice {
    int64_t dueMs = 0;
    std::string title, content;
};

std::map<int, Notice>& Pending() {
    static std::map<int, Notice> pending;
    return pending;
}

void Show(const Notice& notice) {
#ifdef REEF_HAVE_LIBNOTIFY
    // Initialised once, at the first notice; a failure is remembered too, and every later notice
    // then goes to the log.
    static const bool ready = notify_init("Reefshot");
    if (ready) {
        NotifyNotification* shown = notify_notification_new(notice.title.c_str(), notice.content.c_str(), "reefshot");
        GError* error = nullptr;
        const bool posted = notify_notification_show(shown, &error);
        g_object_unref(G_OBJECT(shown));
        // Only a posted notice returns here; a refused one goes on to the log below, so its text
        // is not lost.
        if (posted) return;
        Log::Write(Log::Level::Warning, fmt::format("desktop notice refused: {}", error ? error->message : "?"));
        if (error) g_error_free(error);
    }
#endif
    Log::Write(Log::Level::Info, fmt::format("notice: {}: {}", notice.title, notice.content));
}

void ShowDue() {
    const int64_t now = Clock::NowMs();
    auto& pending = Pending();
    for (auto notice = pending.begin(); notice != pending.end();) {
        if (notice->second.dueMs > now) {
            ++notice;
            continue;
        }
        Show(notice->second);
        // Erasing returns the next entry, which is why the loop's header does not advance.
        notice = pending.erase(notice);
    }
    // This also ends the timer after Cancel or CancelAll has emptied the map, at the next check.
    if (pending.empty()) Timers::Remove(&ShowDue);
}

}  // namespace

bool Allowed() { return kAllowed.Flag(); }

void Allow() { Settings::Set("desktop.notices", "true"); }

void Schedule(int alarmId, int64_t delayMilliseconds, std::string title, std::string content) {
    // The due time is absolute, and a notice appears at the first check after it, so up to about a
    // second late. A delay of 0 also waits for that check.
    Pending()[alarmId] = {Clock::NowMs() + delayMilliseconds, std::move(title), std::move(content)};
    if (!Timers::IsPending(&ShowDue)) Timers::Every(kCheckSeconds, &ShowDue);
}

void Cancel(int alarmId) { Pending().erase(alarmId); }

void CancelAll() { Pending().clear(); }

std::string LaunchParam() { return kLaunchParam.Text(); }

}  // namespace reef::DesktopNotices
