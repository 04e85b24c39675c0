/*
 * Runs the event bus: Listen and ListenCS attach callbacks to a channel for each event name,
 * Trigger calls them at once, and Post queues an event for Update to deliver. The channels and
 * infos are used without a lock and so belong to the main thread; toAdd is what other threads may
 * touch, under toAddLock. Direct and queued delivery treat errors differently, so moving an event
 * from Trigger to Post changes who learns of a failure.
 */
#include "core/events/event_center.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/global.h"
#include "core/logging.h"
#include "engine/base/signal.h"

namespace reef::EventCenter {
namespace {

struct Channel {
    Signal<const Args&> ordinary;
    Signal<const std::string&, const Args&> named;
};

struct EventInfo {
    std::string evt;
    Args args;
};

// Together with equal_to<>, is_transparent lets find take a string_view, so looking up an event
// builds no temporary string.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// Entries are never removed, so a channel stays where it is while its listeners run.
using Channels = std::unordered_map<std::string, Channel, NameHash, std::equal_to<>>;

struct Bus {
    Channels channels;
    std::vector<EventInfo> infos;

    std::mutex toAddLock;
    std::vector<EventInfo> toAdd;
};

// Never destroyed: threads and objects that end with the program may use the bus to the last.
Bus& TheBus() {
    static Bus& bus = *new Bus;
    return bus;
}

// Returns a pointer and not an iterator because a listener may open new channels during a
// delivery: a rehash invalidates iterators but leaves the elements where they are.
Channels::value_type* Find(std::string_view event) {
    const auto found = TheBus().channels.find(event);
    return found == TheBus().channels.end() ? nullptr : &*found;
}

Channel& Open(std::string_view event) {
    auto* entry = Find(event);
    return entry ? entry->second : TheBus().channels[std::string(event)];
}

void Deliver(const EventInfo& info) {
    const auto* entry = Find(info.evt);
    if (!entry) return;
    try {
        entry->second.ordinary.Emit(info.args);
        entry->second.named.Emit(info.evt, info.args);
    } catch (const std::exception& error) {
        // An exception carries no stack; the event's name is the best trace there is.
        GameLogger::LogErrorFormat("EventCenter exception: {0}\nstacktrace: {1}", error.what(), info.evt);
    }
}

}  // namespace

void Listen(std::string_view event, Listener listener) { Open(event).ordinary.Add(std::move(listener)); }
void ListenCS(std::string_view event, NamedListener listener) { Open(event).named.Add(std::move(listener)); }

void Ignore(std::string_view event, const Listener& listener) {
    if (auto* entry = Find(event)) entry->second.ordinary.Remove(listener);
}

void IgnoreCS(std::string_view event, const NamedListener& listener) {
    if (auto* entry = Find(event)) entry->second.named.Remove(listener);
}

void Trigger(std::string_view event, const Args& args) {
    const auto* entry = Find(event);
    if (!entry) return;
    try {
        entry->second.ordinary.Emit(args);
    } catch (const std::exception&) {
        // With the flag off the error leaves here and the named listeners are skipped; with it on
        // they still run.
        if (!Global::enableHandleEventException) throw;
    }
    entry->second.named.Emit(entry->first, args);
}

void Post(std::string_view event, Args args) {
    // Copies the name before locking, so the caller's text may go away and the lock is held just
    // for the push.
    EventInfo info{std::string(event), std::move(args)};
    const std::lock_guard held(TheBus().toAddLock);
    TheBus().toAdd.push_back(std::move(info));
}

size_t ListenerCount() {
    size_t count = 0;
    for (const auto& [name, channel] : TheBus().channels) count += channel.ordinary.Count() + channel.named.Count();
    return count;
}

void Update() {
    Bus& bus = TheBus();
    for (const EventInfo& info : bus.infos) Deliver(info);
    bus.infos.clear();
    // Locked after the delivery, so a listener may itself call Post. An event posted before update
    // 1 is swapped into infos here and delivered in update 2.
    const std::lock_guard held(bus.toAddLock);
    bus.infos.swap(bus.toAdd);
}

}  // namespace reef::EventCenter
