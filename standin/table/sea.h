#pragma once

#include <list>
#include <optional>
#include <set>

#include "standin/data/catalogue.h"

namespace reef::standin {

struct Fish {
    int id = 0;
    const FishKind* kind = nullptr;
};

/// One run of a track. Row n of it is the fish `firstId` + n.
struct Group {
    std::vector<int> Survivors() const;

    const FishTrack* track = nullptr;
    int start = 0;  ///< in the sea's time
    int firstId = 0;
    std::set<int> dead;
};

/// The fish of one table. Its time is in seconds and stands still during a freeze. Starts and freezes are whole
/// seconds, because the snapshot can tell a client nothing finer.
class Sea {
public:
    /// `epoch` is the server time at which the sea's time is 0.
    explicit Sea(double epoch) : epoch(epoch) {}

    double Epoch() const { return epoch; }
    double Time() const;

    /// As many groups as a snapshot can describe within the 64 KiB into which a client inflates a message, with room
    /// for the rest of it.
    static constexpr int kMostGroups = 150;

    const Group& Add(const FishTrack& track, int start);
    /// Whether the groups that are alive leave no room for another one that a player asks for.
    bool IsFull() const;
    const std::list<Group>& Groups() const { return groups; }
    /// The group's start on the clients' clock, which runs on through freezes.
    int EnterTime(const Group& group) const { return group.start + secondsFrozen; }
    /// The "groups" of a snapshot or a resync.
    Json DescribeGroups() const;

    /// The fish, if it is alive and a client could have it on the screen.
    std::optional<Fish> Find(int fishId) const;
    void Kill(int fishId);

    /// The server time at which the running freeze began; 0 when there is none.
    double FrozenSince() const { return frozenSince; }
    void Freeze();
    /// Ends the freeze as one of that length.
    void Thaw(int seconds);

private:
    bool HasLeft(const Group& group) const;

    double epoch;
    double frozenSince = 0;
    int secondsFrozen = 0;
    int nextId = 1;
    std::list<Group> groups;
};

}  // namespace reef::standin
