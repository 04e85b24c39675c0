// The ranking competition of the rooms that run it as their battle lottery: caught fish drop its stars, which count up
// through the day and open its boxes.

#include <array>

#include "engine/text/date_time.h"
#include "standin/data/kept.h"
#include "standin/hall/activities.h"
#include "standin/hall/wallet.h"
#include "standin/table/catching.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

constexpr int kStar = 3750;
/// A catch of this worth drops a star for sure, a smaller one as often as its share of it; each further such worth adds
/// a star, up to the most.
constexpr double kWorthPerStar = 20;
constexpr int64_t kMostStars = 5;
constexpr std::string_view kNotes = "competition";

struct Box {
    int64_t stars;  ///< the day's stars that open it
    Goods prizes;
};
const std::array kBoxes{
    Box{10, {{kGold, 20000}, {3101, 2}}},
    Box{30, {{kGold, 60000}, {kDiamonds, 30}}},
    Box{60, {{kGold, 150000}, {3102, 3}, {3516, 1}}},
};

/// The day's stars and the boxes opened, which start again with the day.
struct Day {
    std::string day;
    int64_t stars = 0;
    std::vector<int> opened;  // by index

    static constexpr auto Note() {
        return NoteOf{kNotes,
                      std::tuple{Field("day", &Day::day), Field("stars", &Day::stars), Field("opened", &Day::opened)}};
    }
    static Day Of(const Player& player) {
        const Day kept = Note().Read(player);
        return kept.day == Today() ? kept : Day{Today()};
    }
    void Keep(Player& player) const { Note().Write(player, *this); }

    static std::string Today() { return DateTime::Now().Format("yyyyMMdd"); }

    bool IsOpened(size_t index) const { return std::ranges::count(opened, static_cast<int>(index)) > 0; }
};

bool RunsCompetition(const Table& table) { return LotteryTypeOf(table.RoomId()) == "competition"; }

int64_t StarsOf(const Catch& caught) {
    Backend& backend = caught.seat.table.backend;
    const double worth = caught.worth;
    if (backend.rules.catches == HouseRules::Catches::ByChance && backend.random.Real() * kWorthPerStar >= worth)
        return 0;
    return std::clamp(static_cast<int64_t>(worth / kWorthPerStar), int64_t{1}, kMostStars);
}

// Told before the catch, so that the client still sees the fish that the stars come from.
void OnCatch(const Catch& caught) {
    if (caught.seat.IsRobot() || !RunsCompetition(caught.seat.table)) return;
    const int64_t stars = StarsOf(caught);
    if (stars == 0) return;
    Player& player = *caught.seat.player;
    Day day = Day::Of(player);
    day.stars += stars;
    day.Keep(player);
    player.Give({{kStar, stars}});
    const Json drop = Json::Object({{"fishId", caught.fish.id}, {"count", stars}, {"name", WireName(kStar)}});
    caught.seat.link->Send("cmp_rank_competition_drop_info", Json::Object({{"res", drop}}));
}

Json DescribeBoxes(const Day& day) {
    Json boxes = Json::Array();
    for (size_t i = 0; i < kBoxes.size(); ++i) {
        boxes.Push(Json::Object(
            {{"need", kBoxes[i].stars}, {"prizes", NamedGoods(kBoxes[i].prizes)}, {"opened", day.IsOpened(i)}}));
    }
    return boxes;
}

void SendInfo(Seat& seat, const Json&) {
    if (seat.IsRobot()) return;
    const Day day = Day::Of(*seat.player);
    seat.Reply(
        "cmp_rank_competition_info",
        Json::Object({{"code", 0}, {"stars", day.stars}, {"item", WireName(kStar)}, {"boxes", DescribeBoxes(day)}}));
}

enum BoxRefusal { kNoSuchBox = 1, kTooFewStars, kOpenedAlready };

void OpenBox(Seat& seat, const Json& params) {
    if (seat.IsRobot()) return;
    Player& player = *seat.player;
    Day day = Day::Of(player);
    const int index = params.Int("index");
    const auto refuse = [&](int code) {
        seat.Reply("cmp_rank_competition_box", Json::Object({{"code", code}, {"index", index}}));
    };
    if (index < 0 || index >= std::ssize(kBoxes)) return refuse(kNoSuchBox);
    const Box& box = kBoxes[static_cast<size_t>(index)];
    if (day.stars < box.stars) return refuse(kTooFewStars);
    if (day.IsOpened(static_cast<size_t>(index))) return refuse(kOpenedAlready);
    day.opened.push_back(index);
    day.Keep(player);
    player.Give(box.prizes);
    seat.Reply(
        "cmp_rank_competition_box",
        Json::Object(
            {{"code", 0}, {"index", index}, {"rewards", NamedGoods(box.prizes)}, {"boxes", DescribeBoxes(day)}}));
}

const OnFishTaken kDrop{&OnCatch};
const SeatRequest kRequests[] = {{"cmp_rank_competition_info", &SendInfo}, {"cmp_rank_competition_box", &OpenBox}};

}  // namespace
}  // namespace reef::standin
