/*
 * Recounts the player's torpedoes when a change message touches either kind, then announces the
 * new total by event.
 */
#include "activities/chance/hunt_shark_model.h"

#include "config/item_id.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "engine/base/checked.h"
#include "engine/base/expose.h"
#include "player/bag.h"
#include "player/me.h"
#include "player/records/change.h"

namespace reef::ActivityHuntShark {

void ChangeData(const MsgChg& change) {
    using ItemId::TORPEDO_SHARK, ItemId::TORPEDO_SHARK_FREE;
    if (change.userId != Me::userId) return;
    if (!change.itm.contains(TORPEDO_SHARK) && !change.itm.contains(TORPEDO_SHARK_FREE)) return;
    // The sum is formed in 64 bits, so two large counts cannot overflow before the narrowing. It
    // is stored ahead of the event, so a listener that reads torpedo finds the new total.
    torpedo = NarrowToInt(int64_t{Bag::GetItemCount(TORPEDO_SHARK)} + Bag::GetItemCount(TORPEDO_SHARK_FREE));
    EventCenter::Trigger(Events::EVT_UPDATE_NEW_YEAR_DATA);
}

}  // namespace reef::ActivityHuntShark

namespace reef::ActivityHuntShark {

REEF_EXPOSE(ActivityHuntShark, s) { REEF_VARIABLES(torpedo, fullHp, currHp, hitCount, date); }

}  // namespace reef::ActivityHuntShark
