// A newcomer's online gifts in the beginners' rooms: each becomes due some minutes after the last was claimed, and a
// claim pays the gift that was announced and announces the next. "code" -3 marks the last gift, -1 the end of them.

#include "standin/data/kept.h"
#include "standin/hall/wallet.h"
#include "standin/table/newcomer.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

constexpr int kFirstBeginnersRoom = 28001, kLastBeginnersRoom = 28002;
constexpr int kAnnounced = 0, kTooEarly = -2, kLast = -3, kOver = -1;

struct Gift {
    double waitSeconds;  ///< after sitting down, or after the claim of the one before
    Goods items;         ///< in the order in which the window shows them: coins, diamonds, locks, freezes
};

const Gift kSeries[] = {
    {60, {{kGold, 2000}, {kDiamonds, 5}, {3101, 1}, {3102, 1}}},
    {180, {{kGold, 5000}, {kDiamonds, 10}, {3101, 2}, {3102, 2}}},
    {300, {{kGold, 10000}, {kDiamonds, 20}, {3101, 3}, {3102, 3}}},
};

/// The notes' "online_gift": the gift on its way and the server second at which it becomes due; 0 before the first.
struct Progress {
    static constexpr auto Note() {
        return NoteOf{"online_gift", std::tuple{Field("next", &Progress::next), Field("due", &Progress::due)}};
    }
    static Progress Of(const Player& player) { return Note().Read(player); }
    void Keep(Player& player) const { Note().Write(player, *this); }

    const Gift* Next() const { return next < std::ssize(kSeries) ? &kSeries[next] : nullptr; }

    int next = 0;
    int64_t due = 0;
};

bool InBeginnersRoom(const Seat& seat) {
    return seat.table.RoomId() >= kFirstBeginnersRoom && seat.table.RoomId() <= kLastBeginnersRoom;
}

Json Items(const Goods& goods) {
    Json items = Json::Array();
    for (const auto& [item, count] : goods) items.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
    return items;
}

/// Announces the gift on its way; without one, that they are over.
Json Describe(const Progress& progress, bool isEnter) {
    const Gift* gift = progress.Next();
    if (!gift) return Json::Object({{"action", "room_user_online_gift_info"}, {"code", kOver}, {"isEnter", isEnter}});
    const bool last = progress.next + 1 == std::ssize(kSeries);
    return Json::Object({{"action", "room_user_online_gift_info"},
                         {"code", last ? kLast : kAnnounced},
                         {"reward_ts", progress.due},
                         {"isEnter", isEnter},
                         {"reward_items", Items(gift->items)}});
}

int64_t Now() { return static_cast<int64_t>(ServerTime()); }

void Announce(Seat& seat) {
    if (seat.IsRobot() || !InBeginnersRoom(seat) || !IsNewcomer(*seat.player)) return;
    Progress progress = Progress::Of(*seat.player);
    if (!progress.Next()) return;
    if (progress.due == 0) {
        progress.due = Now() + static_cast<int64_t>(progress.Next()->waitSeconds);
        progress.Keep(*seat.player);
    }
    seat.Reply("game", Describe(progress, true));
}

/// The gift and the time of the next one are saved together, before the answer.
void Claim(Link& link, const Json&) {
    Player& player = *link.player;
    Progress progress = Progress::Of(player);
    const Gift* gift = progress.Next();
    if (!gift) return link.Send("game", Describe(progress, false));
    // Nothing is due before a seat in a beginners' room has announced the first gift.
    if (progress.due == 0 || Now() <= progress.due)
        return link.Send("game", Json::Object({{"action", "room_user_online_gift_info"}, {"code", kTooEarly}}));
    player.Give(gift->items);
    ++progress.next;
    progress.due = progress.Next() ? Now() + static_cast<int64_t>(progress.Next()->waitSeconds) : 0;
    progress.Keep(player);
    link.Send("game", Describe(progress, false));
}

const OnSeated kOnSeated{&Announce};
const Request kClaim{"game/new_user_get_online_gift_reward", &Claim};

}  // namespace
}  // namespace reef::standin
