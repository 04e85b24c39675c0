// The lobby's ranking board: the real players ranked by the gold they hold, by their level and by their charm, as
// they stand at the moment of asking. Today's date is the issue.

#include "standin/hall/ranking.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/text/date_time.h"
#include "standin/backend.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

/// The medals of the first three places, from the common atlas; the rest show their number.
constexpr int kMedalPlaces = 3;

std::string Grouped(int64_t number) {
    std::string digits = std::to_string(number), grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

/// One tab. A player whose value is 0 is not on it.
struct Board {
    std::string_view id, name, typeName, icon;
    size_t places;
    int64_t (*value)(const Player&);
    std::string (*text)(const Player&);
};

const Board kBoards[] = {
    {"gold", "财富榜", "金币", "icon_gold4", 50, [](const Player& p) { return p.Count(kGold); },
     [](const Player& p) { return Grouped(p.Count(kGold)); }},
    // Experience breaks a tie of levels.
    {"level", "等级榜", "等级", "", 50, [](const Player& p) { return (int64_t{p.level} << 32) + p.exp; },
     [](const Player& p) { return fmt::format("Lv.{}", p.level); }},
    {"charm", "魅力榜", "魅力", "", 30, [](const Player& p) { return int64_t{p.charm}; },
     [](const Player& p) { return Grouped(p.charm); }},
};

Json Tab(const Board& board, std::vector<std::shared_ptr<Player>> players, const Player& asker,
         std::string_view issue) {
    std::erase_if(players, [&](const auto& player) { return board.value(*player) <= 0; });
    // The earlier account stands first on a tie, so that places do not swap between two asks.
    std::stable_sort(players.begin(), players.end(),
                     [&](const auto& a, const auto& b) { return board.value(*a) > board.value(*b); });
    if (players.size() > board.places) players.resize(board.places);
    Json rows = Json::Array();
    int place = 0, own = 0;
    for (const auto& player : players) {
        ++place;
        if (player->id == asker.id) own = place;
        rows.Push(Json::Object({{"rank", place},
                                {"rankPic", place <= kMedalPlaces ? fmt::format("common_medal_{}.png", place) : ""},
                                {"userId", player->id},
                                {"detail", Json::Object({{"name", player->name},
                                                         {"headUrl", player->HeadPicture()},
                                                         {"uLv", player->level},
                                                         {"vipLv", player->vip},
                                                         {"rankValue", board.text(*player)}})}}));
    }
    return Json::Object({{"rankId", board.id},
                         {"issueNum", issue},
                         {"name", board.name},
                         {"type", Json::Object({{"rankValueIcon", board.icon}, {"typeName", board.typeName}})},
                         {"myself", Json::Object({{"rank", own}, {"score", board.text(asker)}})},
                         {"rankDatas", rows}});
}

void SendRanking(Link& link, const Json&) {
    const auto players = RealPlayers(link);
    const std::string issue = DateTime::Utc(static_cast<int64_t>(ServerTime() * kMsPerSecond)).Format("yyyyMMdd");
    Json tabs = Json::Array();
    for (const Board& board : kBoards) tabs.Push(Tab(board, players, *link.player, issue));
    link.Send(
        "fish", "ranking",
        Json::Object({{"gameId", kHallGameId}, {"userId", link.player->id}, {"rankKey", "lobby"}, {"tabs", tabs}}));
}

const Request kRanking{"fish/ranking", &SendRanking};

}  // namespace

std::vector<std::shared_ptr<Player>> RealPlayers(Link& link) {
    Accounts& accounts = link.backend.accounts;
    std::vector<std::shared_ptr<Player>> players;
    for (const Database::Row& row : accounts.Store().Run("SELECT id FROM players ORDER BY id")) {
        const int id = std::stoi(row.at(0));
        if (id < kFirstRobotId) players.push_back(id == link.player->id ? link.player : accounts.Load(id));
    }
    return players;
}

}  // namespace reef::standin
