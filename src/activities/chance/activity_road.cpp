/*
 * Syncs one resource group and, only if that succeeds, triggers the event that shows the activity
 * of the given title. The overloads differ in whether the callback is bound to an owner.
 */
#include "activities/chance/activity_road.h"

#include "boot/downloads/res.h"
#include "core/events/activity_events.h"
#include "core/events/event_center.h"
#include "engine/scene/component.h"

namespace reef::ActivityRoad {
namespace {

constexpr char kGroup[] = "activity";

// The closure owns the title, since the sync may finish after the caller has returned.
auto ShowWhenReady(std::string title) {
    return [title = std::move(title)](bool done) {
        if (done) EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, {kGroup, title});
    };
}

}  // namespace

void Open(const Component& owner, std::string title) {
    Res::SyncGroups({}, Callback<void(bool)>(&owner, ShowWhenReady(std::move(title))), {kGroup});
}

void Open(std::string title) { Res::SyncGroups({}, Callback<void(bool)>(ShowWhenReady(std::move(title))), {kGroup}); }

}  // namespace reef::ActivityRoad
