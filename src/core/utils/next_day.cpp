#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/utils/runner.h"
#include "core/utils/server_clock.h"
#include "net/net_sender.h"
#include "net/requests/activities.h"

namespace reef::Utils {
namespace {

/// Lets the server finish its own change of day first.
constexpr float kGraceSeconds = 10;

Routine WaitNextDay(float sec) {
    co_await Seconds(sec);
    EventCenter::Trigger(Events::NEXT_DAY_TRIGGER);
    NetSender::UpdateLotteryTypes();
    NetSender::SendFishMsg("game", "new_activity");
}

}  // namespace

void ListenNextDay() {
    static std::optional<int> pending;
    const int64_t midnight = GetServerDateTime().Date().AddDays(1).LocalToUnixMs();
    const float wait = static_cast<float>(midnight - GetServerNowTime()) / kMsPerSecond + kGraceSeconds;
    if (pending) Inst().StopRoutine(*pending);
    pending = Inst().StartRoutine(WaitNextDay(wait));
}

}  // namespace reef::Utils
