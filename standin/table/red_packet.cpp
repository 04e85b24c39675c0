// A newcomer's red packets. In the first rooms, the gold that a player shoots earns draws; a draw adds a few yuan to
// the player's sum, and fifty yuan exchange for a phone-credit voucher. "fowfmpqft" is the wire's word for a red
// packet.

#include "standin/table/catching.h"
#include "standin/table/newcomer.h"

namespace reef::standin {
namespace {

constexpr int kVoucher = 3208;
constexpr int64_t kCentsPerExchange = 5000;
constexpr int kCentsPerYuan = 100;
constexpr double kDaysOpen = 7;
constexpr double kSecondsPerDay = 86400;
constexpr double kInfoDelay = 0.5;  // seconds after the snapshot
constexpr int kLook = 1;

enum DrawRefusal { kRoomClosed = 1, kNoDrawsLeft, kNotEarned };

struct Card {
    int cents;
    int weight;
};

struct RoomPackets {
    int room;
    std::vector<int64_t> costs;  ///< the gold to shoot for each draw, in order
    std::array<Card, 5> cards;
};

/// In the order in which a newcomer meets the rooms.
const RoomPackets kRooms[] = {
    {28001, {300, 800, 1500}, {{{30, 40}, {50, 30}, {100, 18}, {200, 9}, {500, 3}}}},
    {28002, {6000, 15000, 30000}, {{{50, 40}, {100, 30}, {200, 18}, {500, 9}, {1000, 3}}}},
    {28003, {15000, 45000, 90000, 150000}, {{{100, 40}, {200, 30}, {500, 18}, {1000, 9}, {2000, 3}}}},
    {28005, {80000, 240000, 480000}, {{{200, 40}, {500, 30}, {1000, 18}, {2000, 9}, {5000, 3}}}},
};

const RoomPackets* Find(int room) {
    for (const RoomPackets& packets : kRooms) {
        if (packets.room == room) return &packets;
    }
    return nullptr;
}

/// The player's progress, kept in the notes under "fowfmpqft": the sum in cents, and each room's draws taken and gold
/// shot towards the next.
class Progress {
public:
    explicit Progress(Player& player) : player(player), note(player.notes.Get(kKey)) {
        if (!note.IsObject()) note = Json::Object();
    }

    bool IsOpen() const { return IsNewcomer(player) && SecondsLeft() > 0; }
    int64_t SecondsLeft() const {
        return static_cast<int64_t>(static_cast<double>(player.created) + kDaysOpen * kSecondsPerDay - ServerTime());
    }

    int64_t Cents() const { return note.Long("cents"); }
    int Taken(const RoomPackets& room) const { return RoomNote(room).Int("taken"); }
    int64_t Shot(const RoomPackets& room) const { return RoomNote(room).Long("shot"); }

    /// The first room up to `here` that has a draw left: that is where gold counts and draws come from.
    const RoomPackets* OpenRoom(int here) const {
        for (const RoomPackets& room : kRooms) {
            if (room.room > here) break;
            if (Taken(room) < std::ssize(room.costs)) return &room;
        }
        return nullptr;
    }

    void AddShot(const RoomPackets& room, int64_t gold) { SetRoom(room, Taken(room), Shot(room) + gold); }
    void TakeDraw(const RoomPackets& room, int cents) {
        SetRoom(room, Taken(room) + 1, 0);
        note.Set("cents", Cents() + cents);
        Save();
    }
    void Spend(int64_t cents) {
        note.Set("cents", Cents() - cents);
        Save();
    }

private:
    static constexpr char kKey[] = "fowfmpqft";

    Json RoomNote(const RoomPackets& room) const {
        const Json entry = note.Get(std::to_string(room.room));
        return entry.IsObject() ? entry : Json::Object();
    }
    void SetRoom(const RoomPackets& room, int taken, int64_t shot) {
        note.Set(std::to_string(room.room), Json::Object({{"taken", taken}, {"shot", shot}}));
        Save();
    }
    void Save() { player.notes.Set(kKey, note); }

    Player& player;
    Json note;
};

double Yuan(int64_t cents) { return static_cast<double>(cents) / kCentsPerYuan; }

Json Info(Player& player) {
    const Progress progress(player);
    Json order = Json::Array(), info = Json::Object();
    for (const RoomPackets& room : kRooms) order.Push(room.room);
    if (progress.IsOpen()) {
        info.Set("fowfmpqft", Yuan(progress.Cents())).Set("end_time", progress.SecondsLeft()).Set("show_type", kLook);
        for (const RoomPackets& room : kRooms) {
            Json amounts = Json::Array();
            for (const Card& card : room.cards) amounts.Push(Yuan(card.cents));
            info.Set(std::to_string(room.room), Json::Object({{"lottery_count", progress.Taken(room)},
                                                              {"cost_chip", progress.Shot(room)},
                                                              {"cost_chip_conf", Json::ArrayOf(room.costs)},
                                                              {"fowfmpqfts", amounts}}));
        }
    }
    return Json::Object({{"rooms_order", order}, {"info", info}});
}

/// Once the red packets are over, nothing more is said of them: the client's own clock has ended them.
void SendInfo(Seat& seat) {
    if (seat.IsRobot() || !Find(seat.table.RoomId()) || !Progress(*seat.player).IsOpen()) return;
    seat.Reply("new_user_envelopes_info", Info(*seat.player));
}

void CountShot(Seat& seat, int64_t cost) {
    Progress progress(*seat.player);
    if (seat.IsRobot() || !Find(seat.table.RoomId()) || !progress.IsOpen()) return;
    if (const RoomPackets* room = progress.OpenRoom(seat.table.RoomId())) progress.AddShot(*room, cost);
}

int DrawCard(Seat& seat, const RoomPackets& room) {
    int total = 0;
    for (const Card& card : room.cards) total += card.weight;
    int roll = seat.table.backend.random.Range(0, total);
    for (const Card& card : room.cards) {
        if ((roll -= card.weight) < 0) return card.cents;
    }
    return room.cards.back().cents;
}

void Draw(Seat& seat, const Json&) {
    const auto answer = [&](int code, double yuan) {
        seat.Reply("game", Json::Object({{"action", "new_user_fowfmpqft_lottery"}, {"code", code}, {"rwd", yuan}}));
    };
    Progress progress(*seat.player);
    if (seat.IsRobot()) return;
    if (!Find(seat.table.RoomId()) || !progress.IsOpen()) return answer(kRoomClosed, 0);
    const RoomPackets* room = progress.OpenRoom(seat.table.RoomId());
    if (!room) return answer(kNoDrawsLeft, 0);
    if (progress.Shot(*room) < room->costs.at(static_cast<size_t>(progress.Taken(*room)))) return answer(kNotEarned, 0);
    const int cents = DrawCard(seat, *room);
    progress.TakeDraw(*room, cents);
    answer(0, Yuan(cents));
}

/// The voucher and the sum that it cost change together, in the one save that precedes the answer.
void Exchange(Seat& seat, const Json&) {
    Progress progress(*seat.player);
    const bool enough = !seat.IsRobot() && progress.Cents() >= kCentsPerExchange;
    if (enough) {
        progress.Spend(kCentsPerExchange);
        seat.player->Give({{kVoucher, 1}});
    }
    seat.Reply("game", Json::Object({{"action", "new_user_fowfmpqft_huanqu"}, {"code", enough ? 0 : 1}}));
}

void AnnounceOnSitting(Seat& seat) { seat.After(kInfoDelay, &SendInfo); }

const SeatRequest kRequests[] = {{"new_user_fowfmpqft_lottery", &Draw},
                                 {"new_user_fowfmpqft_huanqu", &Exchange},
                                 {"new_user_fowfmpqft_info", [](Seat& seat, const Json&) { SendInfo(seat); }}};
const OnSeated kOnSeated{&AnnounceOnSitting};
const OnShotFired kOnShot{&CountShot};

}  // namespace
}  // namespace reef::standin
