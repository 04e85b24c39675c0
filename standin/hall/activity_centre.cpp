// The activity centre's list of open activities. Each feature adds its entry through `OnActivityList`.

#include "standin/hall/profile.h"

namespace reef::standin {
namespace {

void SendActivityList(Link& link, const Json&) {
    Json info = Json::Array();
    OnActivityList::Run(link, info);
    link.Send("activity_fish", "update", Json::Object({{"info", info}}));
}

const Request kRequests[] = {{"activity_fish/update", &SendActivityList}};

}  // namespace
}  // namespace reef::standin
