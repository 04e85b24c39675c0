// The pair of month cards, a big one and a small one, beside the month card of the member window. The client asks for
// their days at login and whenever the month card's days change. This server sells neither card of the pair and
// tells the game data nothing of it, so that the pair stays closed: each card has no day left.

#include "standin/link/link.h"

namespace reef::standin {
namespace {

void SendPairDays(Link& link, const Json&) {
    const auto days = [](int left) { return Json::Object({{"remain_days", left}}); };
    const Json res = Json::Object({{"big", days(0)}, {"small", days(0)}});
    link.Send("game", "get_pairs_of_month_card_info", Json::Object({{"code", 0}, {"res", res}}));
}

const Request kPairDays{"game/get_pairs_of_month_card_info", &SendPairDays};

}  // namespace
}  // namespace reef::standin
