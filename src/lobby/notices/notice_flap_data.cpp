/*
 * Stores the latest notice reply in shared variables, which are also exposed by name, and triggers
 * one event for the first reply.
 */
#include "lobby/notices/notice_flap_data.h"

#include <utility>

#include "core/events/event_center.h"
#include "core/events/lobby_events.h"
#include "engine/base/members.h"

namespace reef::NoticeFlapData {

void SetNoticeInfo(bool needed, int count) {
    needFlapFace = needed;
    noticeCount = count;
    // The values are stored before the event, so its listeners read the new ones.
    if (std::exchange(isInitFlap, false)) EventCenter::Trigger(Events::EVT_NOTICE_INIT);
}

REEF_EXPOSE(NoticeFlapData, s) {
    s.Variable("isInitFlap", &isInitFlap);
    s.Variable("needFlapFace", &needFlapFace);
    s.Variable("noticeCount", &noticeCount);
    s.Variable("FlapUserId", &FlapUserId);
}

}  // namespace reef::NoticeFlapData
