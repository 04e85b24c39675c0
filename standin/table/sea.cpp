/*
 * Keeps the groups that swim at one table and works out from the clock which fish can be hit. No
 * fish is moved or stored singly: an id leads to its group and row, and the row's times are
 * compared with the sea's time, while a kill only adds the id to its group's dead set.
 */
#include "standin/table/sea.h"

#include "standin/backend.h"

namespace reef::standin {
namespace {

constexpr double kClockSlack = 3;  // how far a client's idea of the time may be off

bool Holds(const Group& group, int fishId) {
    return fishId >= group.firstId && fishId < group.firstId + std::ssize(group.track->rows);
}

}  // namespace

std::vector<int> Group::Survivors() const {
    std::vector<int> ids;
    for (int id = firstId; Holds(*this, id); ++id) {
        if (!dead.contains(id)) ids.push_back(id);
    }
    return ids;
}

// With epoch 1000 and a freeze from 1100, time stays at 100; Thaw(10) at 1110 goes on from there,
// as 1110 - 1000 - 10 is 100 again.
double Sea::Time() const { return (frozenSince > 0 ? frozenSince : ServerTime()) - epoch - secondsFrozen; }

const Group& Sea::Add(const FishTrack& track, int start) {
    // A group outlasts its last exit by the slack, because Find still answers for its fish until
    // then.
    groups.remove_if([&](const Group& group) { return group.start + group.track->lastExit + kClockSlack < Time(); });
    const int size = static_cast<int>(track.rows.size());
    if (nextId + size > UINT16_MAX) nextId = 1;  // a battle frame has two bytes for an id
    return groups.emplace_back(Group{&track, start, std::exchange(nextId, nextId + size), {}});
}

bool Sea::HasLeft(const Group& group) const { return group.start + group.track->lastExit < Time(); }

bool Sea::IsFull() const {
    return std::ranges::count_if(groups, [&](const Group& group) { return !HasLeft(group); }) >= kMostGroups;
}

Json Sea::DescribeGroups() const {
    Json list = Json::Array();
    for (const Group& group : groups) {
        if (HasLeft(group)) continue;
        list.Push(Json::Object({{"grpId", group.track->name},
                                {"enT", EnterTime(group)},
                                {"fishesStartId", group.firstId},
                                {"died", Json::ArrayOf(group.dead)}}));
    }
    return list;
}

std::optional<Fish> Sea::Find(int fishId) const {
    for (const Group& group : groups) {
        if (!Holds(group, fishId) || group.dead.contains(fishId)) continue;
        const FishTrack::Row& row = group.track->rows.at(fishId - group.firstId);
        const double time = Time() - group.start;
        // A row that enters at 5 and exits at 20 is found from 2 to 23.
        if (time >= row.enter - kClockSlack && time <= row.exit + kClockSlack) return Fish{fishId, row.kind};
    }
    return std::nullopt;
}

void Sea::Kill(int fishId) {
    for (Group& group : groups) {
        if (Holds(group, fishId)) group.dead.insert(fishId);
    }
}

void Sea::Freeze() {
    // A second freeze during the first keeps the earlier start, so the sea's time does not jump.
    if (frozenSince == 0) frozenSince = ServerTime();
}

void Sea::Thaw(int seconds) {
    frozenSince = 0;
    secondsFrozen += seconds;
}

}  // namespace reef::standin
