#pragma once

#include <deque>
#include <map>

#include "core/actions/action.h"

namespace reef {

/// Steps every running action. Actions are queued and marked, never added or removed on the spot, so their callbacks
/// may run and stop others freely.
class GActionManager {
public:
    static GActionManager inst;

    static void Run(ObjectRef target, ActionPtr action);
    static void Stop(ObjectRef target, const ActionPtr& action);
    static void StopAll(ObjectRef target);

    /// Once a frame, from the global pump.
    void Update();
    /// The actions that are running or about to start.
    size_t Count() const;

private:
    struct Entry {
        ObjectRef target;
        std::vector<ActionPtr> list;
    };
    struct Queued {
        uint64_t key;
        ObjectRef target;
        ActionPtr action;
    };

    std::span<const ActionPtr> Started(ObjectRef target) const;
    void StartQueued();

    /// By the object's lifetime rather than its address, so that the order is the same in every run.
    std::map<uint64_t, Entry> actions;
    std::deque<Queued> cacheActions;
};

}  // namespace reef
