// The monthly sign-in: one reward a day over a calendar of 30 days, with some days special and some paying a VIP more.

#include "engine/base/settings.h"
#include "engine/text/date_time.h"
#include "standin/data/kept.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"
#include "standin/hall/welcome_gifts.h"

namespace reef::standin {
namespace {

// Keeps a calendar per player and month and pays the next entry of kMonth on each day that the
// player signs. SendMonth shows the calendar, SignToday advances it and pays, and AddCheckIn tells
// the lobby whether to open it unasked; all three go by Calendar::CanSign. The setting governs
// only that greeting: with it off, signing works as before.
const Setting kWelcomeGifts{"standin.welcome_gifts", "true",
                            "Greet a player in the lobby with the day's sign-in and the newcomer's three-day gift"};

struct Day {
    int item = 0;
    int64_t count = 0;
    bool special = false;
    int vipMultiple = 0;  ///< what a VIP's reward is multiplied by; 0 for none
};

constexpr int kLock = 3101, kFreeze = 3102, kSummon = 3103, kFury = 3104;

// clang-format off
constexpr Day kMonth[] = {
    {kGold, 5000},   {kLock, 2},      {kDiamonds, 10, false, 2}, {kFreeze, 2},   {kGold, 8000},
    {kSummon, 1},    {kDiamonds, 30, true},   {kGold, 10000},   {kLock, 3},      {kDiamonds, 15, false, 2},
    {kFreeze, 3},    {kGold, 12000},  {kFury, 1},      {kDiamonds, 50, true},   {kGold, 15000},
    {kLock, 4},      {kDiamonds, 20, false, 2}, {kFreeze, 4},   {kGold, 18000},  {kSummon, 2},
    {kDiamonds, 80, true},   {kGold, 20000},  {kLock, 5},      {kDiamonds, 25, false, 3}, {kFreeze, 5},
    {kGold, 25000},  {kFury, 2},      {kDiamonds, 120, true},  {kGold, 30000},  {kGold, 88888, true, 3},
};
// clang-format on
constexpr int kDays = std::size(kMonth);

// Sent as the answer's code, so the values 0 and 1 matter to the client.
enum CheckIn { kSigned, kAlreadySigned };

/// Kept in the player's notes; a new month starts the calendar again.
struct Calendar {
    std::string month, lastDay;
    int days = 0;

    static constexpr auto Note() {
        return NoteOf{"signIn", std::tuple{Field("month", &Calendar::month), Field("lastDay", &Calendar::lastDay),
                                           Field("days", &Calendar::days)}};
    }

    static Calendar Of(const Player& player) {
        const std::string month = DateTime::Now().Format("yyyyMM");
        Calendar calendar = Note().Read(player);
        // Another month, or no note yet, gives a calendar with no days and an empty lastDay. It is
        // stored only when SignToday keeps it.
        if (calendar.month != month) return {month};
        // Holds a kept count to the table's length, in case the table is shorter than when the
        // count was made.
        calendar.days = std::min(calendar.days, kDays);
        return calendar;
    }
    void Keep(Player& player) const { Note().Write(player, *this); }

    // Also false once all 30 rewards are taken, so a month's 31st day can pay nothing. It guards
    // the index into kMonth as well.
    bool CanSign() const { return lastDay != DateTime::Now().Format("yyyyMMdd") && days < kDays; }
};

/// The calendar names an item by its bare server number, and money as elsewhere.
std::string KindId(int item) {
    return item == kGold || item == kDiamonds ? WireName(item) : std::to_string(item + kWireItemOffset);
}

// Any VIP level above 0 gets the same multiple. The last day's 88,888 gold becomes 266,664 for a
// VIP, and a day without a multiple pays its plain count.
int64_t Paid(const Day& day, const Player& player) {
    return day.count * (player.vip > 0 && day.vipMultiple > 0 ? day.vipMultiple : 1);
}

void SendMonth(Link& link, const Json&) {
    const Calendar calendar = Calendar::Of(*link.player);
    Json items = Json::Array(), counts = Json::Array(), specials = Json::Array(), doubles = Json::Object();
    for (int index = 0; index < kDays; ++index) {
        const Day& day = kMonth[index];
        items.Push(Json::Object({{"kindId", KindId(day.item)}}));
        counts.Push(day.count);
        specials.Push(day.special ? 1 : 0);
        // Keyed by the day's number from 1, so the third entry goes out as "3": 2. The counts sent
        // beside it are the plain ones, before any multiple.
        if (day.vipMultiple > 0) doubles.Set(std::to_string(index + 1), day.vipMultiple);
    }
    link.Send("month_checkin_fish", "update_new",
              Json::Object({{"isCheckined", calendar.CanSign() ? 0 : 1},
                            {"days", calendar.days},
                            {"items", items},
                            {"count", counts},
                            {"especial", specials},
                            {"doubles", doubles}}));
}

void SignToday(Link& link, const Json&) {
    Player& player = *link.player;
    Calendar calendar = Calendar::Of(player);
    if (!calendar.CanSign())
        return link.Send("month_checkin_fish", "checkin_new", Json::Object({{"code", kAlreadySigned}}));
    // Safe to index only after CanSign, and read before days goes up: with 2 days signed, index 2
    // is the third reward.
    const Day& day = kMonth[calendar.days];
    const int64_t count = Paid(day, player);
    calendar.days += 1;
    calendar.lastDay = DateTime::Now().Format("yyyyMMdd");
    // The day is stored before the reward is given, so a second request today finds it signed.
    calendar.Keep(player);
    player.Give({{day.item, count}});
    const Json reward = Json::Object({{"name", WireName(day.item)}, {"count", count}});
    link.Send("month_checkin_fish", "checkin_new", Json::Object({{"code", kSigned}, {"rwd", Json::Array({reward})}}));
}

void AddCheckIn(Link& link, int gameId, Json& gdata) {
    // The lobby opens the sign-in by itself while the hall's data says that today is open.
    const bool greet = WelcomeGifts() && Calendar::Of(*link.player).CanSign();
    if (gameId == kHallGameId) gdata.Set("checkIn", greet ? 0 : 1);
}

const OnGameData kCheckIn{&AddCheckIn};
const Request kRequests[] = {{"month_checkin_fish/update_new", &SendMonth},
                             {"month_checkin_fish/checkin_new", &SignToday}};

}  // namespace

bool WelcomeGifts() { return kWelcomeGifts.Flag(); }

}  // namespace reef::standin
