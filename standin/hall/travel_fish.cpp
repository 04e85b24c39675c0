// The travelling fish: the player feeds the fish one of the foods of the pantry and sends it off on a trip, once or ten
// times at a time. Each trip is drawn here: the food sets the odds of its stars, the map is one of those that the trips
// so far have opened, and the event of that map and star pays its gold. The first meeting of each event goes into the
// album, a trip of the highest star is announced to every player in the house, and the pantry is topped up once a day.

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "standin/data/kept.h"
#include "standin/hall/activities.h"
#include "standin/hall/profile.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

const Setting kTravel{"standin.travel_fish", "all",
                      "Whether the travelling fish runs: all (with the trips of the other players), own (the player's "
                      "own trips alone) or off"};
const Setting kScriptedStars{"standin.travel_fish_stars", "",
                             "The stars of the travelling fish's trips in turn, such as \"5,2\"; empty for the odds of "
                             "their foods"};

constexpr int kStars = 5;
constexpr int kSecondsPerDay = 86'400;

/// The foods, by their names in the replies: what a day tops the pantry up to, and the weights of the stars 1 to 5 of
/// a trip on that food.
struct Food {
    const char* name;
    int daily;
    std::array<int, kStars> weights;
};
constexpr Food kFoods[] = {
    {"小虾干", 12, {{40, 30, 18, 9, 3}}},
    {"海藻饼", 4, {{15, 30, 30, 17, 8}}},
    {"珍珠贝", 1, {{0, 10, 30, 35, 25}}},
};
constexpr int kFoodCount = std::ssize(kFoods);
constexpr int kTenTrips = 10;

/// The maps, in the order that trips open them: the trips that open each, and the picture of its events.
struct Map {
    int tripsToOpen;
    const char* png;
};
constexpr Map kMaps[] = {{0, "coral"}, {10, "wreck"}, {30, "trench"}};
constexpr int kMapCount = std::ssize(kMaps);

/// The event of each map and star: its name in the album, its text, the gold it pays and, for the highest star, the
/// keepsake that the announcement names.
struct Event {
    const char* name;
    const char* text;
    int gain;
    const char* artifact;
};
constexpr Event kEvents[kMapCount][kStars] = {
    {{"珊瑚丛", "小鱼在珊瑚丛里打了个盹", 800, ""},
     {"海葵之家", "小鱼和小丑鱼交上了朋友", 1500, ""},
     {"彩虹礁", "小鱼追着彩虹游了一圈", 3000, ""},
     {"海龟渡口", "老海龟驮着小鱼游过了礁湾", 6000, ""},
     {"金珊瑚", "小鱼游进了礁心最亮的地方", 15000, "金珊瑚"}},
    {{"船头", "小鱼在沉船的船头歇了歇脚", 1200, ""},
     {"船舱", "小鱼在船舱里翻出几枚旧金币", 2500, ""},
     {"舵轮", "小鱼转了转生锈的舵轮", 5000, ""},
     {"船长室", "小鱼在船长室里找到了航海图", 10000, ""},
     {"宝箱", "小鱼摸进了沉船最深的底舱", 25000, "船长宝箱"}},
    {{"幽光", "小鱼看见了深沟里的点点幽光", 2000, ""},
     {"灯笼鱼", "灯笼鱼为小鱼照亮了前路", 4000, ""},
     {"热泉", "小鱼在海底热泉边暖了暖身子", 8000, ""},
     {"巨鲸", "小鱼和巨鲸一起唱了首歌", 16000, ""},
     {"龙宫", "小鱼误入了海底的龙宫", 40000, "龙王明珠"}},
};

/// The house's players and their best trips, for the player to envy: map, star, name, message and keepsake.
struct HouseTrip {
    int map, star;
    const char* name;
    const char* message;
};
constexpr HouseTrip kHouse[] = {
    {2, 5, "海底寻宝人", "龙宫真的存在！"},   {1, 5, "珊瑚骑士", "宝箱到手，今晚加餐"},
    {2, 4, "深蓝鲸歌", "巨鲸的歌声太好听了"}, {0, 5, "浪花一朵朵", "金灿灿的珊瑚，好运来"},
    {1, 3, "小丑鱼阿福", "舵轮转呀转"},
};

enum Code { kDone = 0, kNoFood = 1, kClosed = 2, kNoSuchFood = 3 };

/// Kept in the player's notes. The album is two lists of one length: the names of the events met and when each was
/// first met.
struct Travel {
    std::vector<int> foods = std::vector<int>(kFoodCount);
    int64_t toppedUpOn = -1;  ///< the day number of the last top-up
    int trips = 0;
    std::vector<std::string> albumNames;
    std::vector<int64_t> albumTimes;

    static constexpr auto Note() {
        return NoteOf{"travel_fish",
                      std::tuple{Field("foods", &Travel::foods), Field("topped_up_on", &Travel::toppedUpOn),
                                 Field("trips", &Travel::trips), Field("album_names", &Travel::albumNames),
                                 Field("album_times", &Travel::albumTimes)}};
    }
    /// With the day's top-up, up to each food's daily count.
    static Travel Of(const Player& player) {
        Travel travel = Note().Read(player);
        travel.foods.resize(kFoodCount);
        travel.albumTimes.resize(travel.albumNames.size());
        const int64_t today = static_cast<int64_t>(std::floor(ServerTime() / kSecondsPerDay));
        if (travel.toppedUpOn != today) {
            for (int food = 0; food < kFoodCount; ++food)
                travel.foods[food] = std::max(travel.foods[food], kFoods[food].daily);
            travel.toppedUpOn = today;
        }
        return travel;
    }
    void Keep(Player& player) const { Note().Write(player, *this); }

    int MapsOpen() const {
        return static_cast<int>(std::ranges::count_if(kMaps, [&](const Map& map) { return trips >= map.tripsToOpen; }));
    }
    Json Pantry() const {
        Json pantry = Json::Object();
        for (int food = 0; food < kFoodCount; ++food) pantry.Set(kFoods[food].name, foods[food]);
        return pantry;
    }
};

bool Runs() { return kTravel.Text() == "all" || kTravel.Text() == "own"; }
bool ShowsOthers() { return kTravel.Text() == "all"; }

int EventTypeOf(int map, int star) { return map * kStars + star; }

void AddToGameData(Link& link, int gameId, Json& gdata) {
    if (gameId != kFishGameId) return;
    gdata.Set("isShowTravel", Runs() ? 1 : 0);
    gdata.Set("isShowTravelAll", Runs() && ShowsOthers() ? 1 : 0);
    if (!Runs()) return;
    Player& player = *link.player;
    const Travel travel = Travel::Of(player);
    travel.Keep(player);
    gdata.Set("foods", travel.Pantry());
    gdata.Set("unLockMap", travel.MapsOpen());
}

struct Trip {
    int map, star;
    const Event& event() const { return kEvents[map][star - 1]; }
};

int DrawStar(RandomStream& random, const Food& food) {
    const int total = std::accumulate(food.weights.begin(), food.weights.end(), 0);
    int roll = random.Range(0, total), star = 1;
    while (roll >= food.weights[star - 1]) roll -= food.weights[star++ - 1];
    return star;
}

Trip Draw(Backend& backend, const Food& food, int mapsOpen) {
    const int star =
        kScriptedStars.Text().empty() ? DrawStar(backend.random, food) : NextRoll(backend, kScriptedStars, kStars);
    return {backend.random.Range(0, mapsOpen), star};
}

/// Tells every player in the house, when the others' trips are shown, and the traveller in any case.
void Announce(Link& link, const Trip& trip) {
    const Json honour = Json::Object({{"eventType", EventTypeOf(trip.map, trip.star)},
                                      {"name", link.player->name},
                                      {"artifact", trip.event().artifact},
                                      {"msgText", trip.event().text}});
    for (Link& other : link.backend.links)
        if (other.player && other.IsOpen() && (&other == &link || ShowsOthers()))
            other.Send("game", "travel_fish_honours", honour);
}

/// Sends the fish off `count` times on the food that the request names, and answers with what the trips brought.
void SendOff(Link& link, const Json& params, int count, std::string_view action) {
    Player& player = *link.player;
    Travel travel = Travel::Of(player);
    const std::string name = params.String("food");
    const auto* food = std::ranges::find_if(kFoods, [&](const Food& f) { return name == f.name; });
    const auto refuse = [&](int code) {
        Json result = Json::Object({{"code", code}, {"foods", travel.Pantry()}});
        if (count > 1) result.Set("events", Json::Array());
        link.Send("game", action, std::move(result));
    };
    if (!Runs()) return refuse(kClosed);
    if (food == std::end(kFoods)) return refuse(kNoSuchFood);
    const auto index = static_cast<size_t>(food - std::begin(kFoods));
    if (travel.foods[index] < count) return refuse(kNoFood);

    const int mapsBefore = travel.MapsOpen();
    std::vector<Trip> trips;
    int64_t gain = 0;
    for (int i = 0; i < count; ++i) {
        const Trip trip = Draw(link.backend, *food, travel.MapsOpen());
        trips.push_back(trip);
        gain += trip.event().gain;
        ++travel.trips;
        if (std::ranges::find(travel.albumNames, trip.event().name) == travel.albumNames.end()) {
            travel.albumNames.emplace_back(trip.event().name);
            travel.albumTimes.push_back(static_cast<int64_t>(ServerTime()));
        }
    }
    travel.foods[index] -= count;
    travel.Keep(player);
    player.Give({{kGold, gain}});

    const int unlocked = travel.MapsOpen() > mapsBefore ? 1 : 0;
    Json result =
        Json::Object({{"code", kDone}, {"gain", gain}, {"isUnlockMap", unlocked}, {"foods", travel.Pantry()}});
    if (count == 1) {
        const Trip& trip = trips.front();
        result.Set("star", trip.star);
        result.Set("isMaxStar", trip.star == kStars ? 1 : 0);
        result.Set("eventType", EventTypeOf(trip.map, trip.star));
        result.Set("png", kMaps[trip.map].png);
        result.Set("text", trip.event().text);
    } else {
        Json events = Json::Array();
        for (const Trip& trip : trips)
            events.Push(Json::Object({{"gain", trip.event().gain},
                                      {"star", trip.star},
                                      {"eventType", EventTypeOf(trip.map, trip.star)},
                                      {"png", kMaps[trip.map].png},
                                      {"text", trip.event().text}}));
        result.Set("events", std::move(events));
    }
    link.Send("game", action, std::move(result));
    for (const Trip& trip : trips)
        if (trip.star == kStars) Announce(link, trip);
}

void TravelOnce(Link& link, const Json& params) { SendOff(link, params, 1, "travel_fish_one"); }
void TravelTen(Link& link, const Json& params) { SendOff(link, params, kTenTrips, "travel_fish_ten"); }

void SendAlbum(Link& link, const Json&) {
    const Travel travel = Travel::Of(*link.player);
    Json datas = Json::Array();
    for (size_t i = 0; i < travel.albumNames.size(); ++i)
        datas.Push(Json::Object({{"ctime", travel.albumTimes[i]}, {"name", travel.albumNames[i]}}));
    link.Send("game", "travel_fish_albums", Json::Object({{"datas", std::move(datas)}}));
}

void SendOthers(Link& link, const Json&) {
    Json datas = Json::Array();
    if (Runs() && ShowsOthers())
        for (const HouseTrip& trip : kHouse) {
            const Event& event = kEvents[trip.map][trip.star - 1];
            datas.Push(Json::Object({{"eventType", EventTypeOf(trip.map, trip.star)},
                                     {"star", trip.star},
                                     {"chip", event.gain},
                                     {"name", trip.name},
                                     {"msgText", trip.message},
                                     {"artifact", event.artifact}}));
        }
    link.Send("game", "travel_fish_envy_others", Json::Object({{"datas", std::move(datas)}}));
}

const OnGameData kGameData{&AddToGameData};
const Request kOne{"game/travel_fish_one", &TravelOnce};
const Request kTen{"game/travel_fish_ten", &TravelTen};
const Request kAlbum{"game/travel_fish_albums", &SendAlbum};
const Request kOthers{"game/travel_fish_envy_others", &SendOthers};

}  // namespace
}  // namespace reef::standin
