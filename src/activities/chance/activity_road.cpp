#include "activities/chance/activity_road.h"

#include "boot/downloads/res.h"
#include "core/events/activity_events.h"
#include "core/events/event_center.h"
#include "engine/scene/component.h"

namespace reef::ActivityRoad {
namespace {

constexpr char kGroup[] = "activity";

}  // namespace

void Open(const Component& owner, std::string title, Callback<void()> then) {
    Res::SyncGroups({},
                    Callback<void(bool)>(&owner,
                                         [title = std::move(title), then = std::move(then)](bool done) {
                                             if (!done) return;
                                             EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, {kGroup, title});
                                             then();
                                         }),
                    {kGroup});
}

}  // namespace reef::ActivityRoad
