// What swims when: an endless round of waves, with special fish, bosses and tides among them.

#include "standin/table/schedule.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/base/settings.h"
#include "engine/text/strings.h"
#include "standin/table/arena.h"

namespace reef::standin {
namespace {

constexpr int kWaveSeconds = 30, kTideSeconds = 20;
constexpr int kNotice = 4;       // clients hear of a wave that many seconds before it starts
constexpr int kTideInSight = 4;  // the other fish stay until the tide's first ones have swum into sight
constexpr int kSpecialDelay = 12;
constexpr char kArmedFish[] = "special_14";  // the tutorial has a "special_" track of its own
// After a great visitor has gone, its report or its end banner is read before the next one's warning comes.
constexpr double kStagePause = 15;

/// Who holds the table's stage, until when in the sea's time, and who waits for it, first come first served.
struct Stage {
    int holder = 0, serial = 0;
    double until = 0;
    std::deque<Guest> queue;
};

/// Lets the first in the queue in once the stage is free, and looks again when it will be.
void ServeStage(Table& table);

void FreeAt(Table& table, double time) {
    table.State<Stage>().until = time;
    table.seaTimetable.At(time, [&table] { ServeStage(table); });
}

int Occupy(Table& table, double seconds) {
    Stage& stage = table.State<Stage>();
    FreeAt(table, table.sea.Time() + seconds + kStagePause);
    return stage.holder = ++stage.serial;
}

void ServeStage(Table& table) {
    Stage& stage = table.State<Stage>();
    while (table.sea.Time() >= stage.until && !stage.queue.empty()) {
        Guest guest = std::move(stage.queue.front());
        stage.queue.pop_front();
        const double freeSince = stage.until;
        const int hold = Occupy(table, guest.longest);
        if (guest.enter(table, hold)) return;
        // One that no longer comes leaves the stage as free as it found it, with no pause.
        if (stage.holder == hold) {
            stage.holder = 0;
            stage.until = freeSince;
        }
    }
}

/// A rhythm in the count of waves.
struct Every {
    bool Holds(int wave) const { return wave % period == phase; }

    int period, phase;
};

constexpr Every kSpecials{2, 1}, kBosses{4, 2}, kTides{12, 9};

const FishTrack& AnyOf(RandomStream& random, const std::vector<const FishTrack*>& tracks) {
    return *tracks.at(random.Range(0, static_cast<int>(tracks.size())));
}

const Setting kScriptedBosses{"standin.bosses", "",
                              "The bosses that the tables' seas send in turn, by fish id, such as \"1537,1526\"; "
                              "then the rooms' own by chance"};

/// The next boss that the setting lists, if any is left; each table reads the list from its start.
const FishTrack* ScriptedBoss(Table& table) {
    struct Read {
        std::string list;
        size_t next = 0;
    };
    Read& read = table.State<Read>();
    if (read.list != kScriptedBosses.Text()) read = {kScriptedBosses.Text(), 0};
    const std::vector<std::string> ids = Strings::Split(read.list, ',');
    if (read.list.empty() || read.next >= ids.size()) return nullptr;
    const std::string name = "boss_" + std::string(Strings::Trim(ids[read.next++]));
    for (const FishTrack* track : table.backend.catalogue.Tracks(name))
        if (track->name == name) return track;
    throw std::runtime_error("standin.bosses: no boss " + name);
}

/// The bosses are shared out among the rooms, the richest to the last.
const FishTrack& AnyBoss(Table& table) {
    if (const FishTrack* scripted = ScriptedBoss(table)) return *scripted;
    std::vector<const FishTrack*> bosses = table.backend.catalogue.Tracks("boss_");
    std::stable_sort(bosses.begin(), bosses.end(), [](const FishTrack* a, const FishTrack* b) {
        return a->rows.front().kind->MeanWorth() < b->rows.front().kind->MeanWorth();
    });
    const std::vector<TsvRow>& rooms = table.backend.catalogue.Rows("ct_scene");
    const auto plainRooms = std::ranges::count_if(rooms, [](const TsvRow& row) { return !Arena::IsArena(row); });
    const auto cut = [&](size_t room) { return bosses.begin() + room * bosses.size() / plainRooms; };
    const size_t room = &table.room - rooms.data();
    return AnyOf(table.backend.random, {cut(room), cut(room + 1)});
}

void AlertAt(Table& table, double time, const char* alert) {
    table.seaTimetable.At(time, [&table, alert] { table.Broadcast(alert); });
}

void WatchBoss(Table& table, int fishId, double exit, int hold) {
    if (!table.sea.Find(fishId) || table.sea.Time() >= exit) {
        ReleaseStage(table, hold);
        return table.Broadcast("boss_clear");
    }
    table.seaTimetable.At(table.sea.Time() + 1, [=, &table] { WatchBoss(table, fishId, exit, hold); });
}

/// A boss that a summons or a test sends in takes the stage if it is free, as a wave's does.
void AlertOfBoss(Table& table, const Group& group) {
    const FishTrack::Row& boss = group.track->rows.front();
    const int hold = HoldStage(table, group.start + group.track->lastExit - table.sea.Time());
    table.Broadcast("boss_warning");
    table.seaTimetable.At(group.start + boss.enter, [&table, id = group.firstId, exit = group.start + boss.exit, hold] {
        table.Broadcast("boss_start");
        WatchBoss(table, id, exit, hold);
    });
}

void ScatterWaves(Table& table) {
    std::vector<int> fishIds;
    for (const Group& group : table.sea.Groups()) {
        if (!group.track->name.starts_with("group_")) continue;
        for (const int id : group.Survivors()) fishIds.push_back(id);
    }
    Scatter(table, fishIds);
}

void AlertOfTide(Table& table, const Group& group) {
    table.Broadcast("tide_warning");
    table.seaTimetable.At(group.start + kTideInSight, [&table] { ScatterWaves(table); });
    AlertAt(table, group.start, "tide_start");
    AlertAt(table, group.start + group.track->lastExit, "tide_clear");
}

const Group& SpawnAt(Table& table, const FishTrack& track, int start) {
    const Group& group = table.sea.Add(track, start);
    const Json entry =
        Json::Object({{"grpId", track.name}, {"enT", table.sea.EnterTime(group)}, {"fStartId", group.firstId}});
    table.Broadcast("add_group", Json::Object({{"groups", Json::Array({entry})}}));
    if (track.name.starts_with("boss_")) AlertOfBoss(table, group);
    if (track.name.starts_with("tide_")) AlertOfTide(table, group);
    return group;
}

/// Deals the tracks whose names begin alike as if they were cards, so that none comes twice before all have come.
struct Decks {
    const FishTrack& Draw(Backend& backend, const std::string& prefix) {
        std::vector<const FishTrack*>& cards = byPrefix[prefix];
        if (cards.empty()) backend.random.Shuffle(cards = backend.catalogue.Tracks(prefix));
        const FishTrack* top = cards.at(cards.size() - 1);
        cards.pop_back();
        return *top;
    }

    std::map<std::string, std::vector<const FishTrack*>> byPrefix;
};

void RunWave(Table& table, int wave, int start) {
    start = std::max(start, static_cast<int>(table.sea.Time()) - 2 * kWaveSeconds);  // the machine may have slept
    const HouseRules::Schedule schedule = table.backend.rules.schedule;
    const bool withEvents = schedule == HouseRules::Schedule::All, isTide = withEvents && kTides.Holds(wave);
    const int next = start + (isTide ? kTideSeconds : kWaveSeconds);
    table.seaTimetable.At(next - kNotice, [=, &table] { RunWave(table, wave + 1, next); });

    Backend& backend = table.backend;
    if (isTide) {
        SpawnAt(table, AnyTrack(backend, "tide_"), start);
    } else if (schedule != HouseRules::Schedule::None) {
        // Four cannons empty the sea faster than one group fills it, also in the last wave before a tide.
        SpawnAt(table, table.State<Decks>().Draw(backend, "group_"), start);
        SpawnAt(table, table.State<Decks>().Draw(backend, "group_"), start + kWaveSeconds / 2);
        // A match is fought with its bullets alone: no boss, and no fish that hands out a weapon.
        const bool withGuests = withEvents && !Arena::IsArena(table);
        // A wave's boss stays away while another great visitor holds the table.
        if (withGuests && kBosses.Holds(wave) && IsStageFree(table)) SpawnAt(table, AnyBoss(table), start - kNotice);
        if (withGuests && kSpecials.Holds(wave))
            SpawnAt(table, table.State<Decks>().Draw(backend, kArmedFish), start + kSpecialDelay);
    }
}

const OnTableOpened kFirstWave{[](Table& table) { RunWave(table, 0, 0); }};

}  // namespace

const Group& Spawn(Table& table, const FishTrack& track, int delay) {
    return SpawnAt(table, track, static_cast<int>(std::ceil(table.sea.Time())) + delay);
}

const FishTrack& AnyTrack(Backend& backend, std::string_view prefix) {
    return AnyOf(backend.random, backend.catalogue.Tracks(prefix));
}

void Scatter(Table& table, const std::vector<int>& fishIds) {
    for (const int id : fishIds) table.sea.Kill(id);
    table.Broadcast("killedFishes", Json::Object({{"fishes", Json::ArrayOf(fishIds)}}));
}

int HoldStage(Table& table, double seconds) { return IsStageFree(table) ? Occupy(table, seconds) : 0; }

bool IsStageFree(Table& table) {
    const Stage& stage = table.State<Stage>();
    return table.sea.Time() >= stage.until && stage.queue.empty();
}

void ReleaseStage(Table& table, int hold) {
    Stage& stage = table.State<Stage>();
    if (hold == 0 || hold != stage.holder) return;
    stage.holder = 0;
    FreeAt(table, std::min(stage.until, table.sea.Time() + kStagePause));
}

void AwaitStage(Table& table, Guest guest) {
    table.State<Stage>().queue.push_back(std::move(guest));
    ServeStage(table);
}

void PlanVisits(Table& table, const Visits& visits) {
    table.seaTimetable.At(visits.first, [&table, visits] {
        const auto planNext = [visits](Table& planned) {
            Visits next = visits;
            next.first = planned.sea.Time() + visits.between;
            PlanVisits(planned, next);
        };
        if (!visits.comes(table)) return planNext(table);
        AwaitStage(table, {visits.longest, [visits, planNext](Table& visited, int hold) {
                               const bool came = visits.comes(visited);
                               if (came) visits.visit(visited, hold);
                               planNext(visited);
                               return came;
                           }});
    });
}

}  // namespace reef::standin
