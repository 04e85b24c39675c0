// The receiving half of NetCenter: the queue of messages and the three tables of listeners.

#include "net/routing.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "engine/base/log.h"
#include "net/net_center.h"
#include "net/record.h"

namespace reef {

// Builds the routing key from "cmd" and, where "result" holds an action, "_" and that action. For
// example, "table_call" with the action "smile" gives "table_call_smile", while a message without
// a result, or with a null action, stays "table_call".
std::string Utils::GetCmdAction(const Json& message) {
    std::string key = message.At("cmd").AsString();
    if (const std::optional<Json> result = message.Find("result")) {
        if (!result->IsObject()) Fail("the \"result\" of \"{}\" is not an object", key);
        if (const Json action = result->Get("action"); !action.IsNull()) key.append("_").append(action.AsString());
    }
    return key;
}

namespace NetCenter {
namespace {

// Keeps the listeners of each key in the order they were added. One that tests false counts as
// dead: it may stay in its list until the next Add or Remove on that key, so readers have to
// filter it out.
template <class L>
class ListenerTable {
public:
    void Add(std::string_view key, L listener) {
        // Removing first means that a listener added twice is called once, and moves to the end of
        // the order. It also sweeps out the key's dead listeners.
        Remove(key, listener);
        lists[std::string(key)].push_back(std::move(listener));
    }

    void Remove(std::string_view key, const L& listener) {
        const auto found = lists.find(key);
        if (found != lists.end())
            std::erase_if(found->second, [&](const L& held) { return !held || held == listener; });
    }

    /// A copy without the listeners whose owners are gone: calling them may change the table.
    std::vector<L> Living(std::string_view key) const {
        std::vector<L> living;
        if (const auto found = lists.find(key); found != lists.end()) living = found->second;
        std::erase_if(living, [](const L& held) { return !held; });
        return living;
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, list] : lists) {
            // A key can be left with an empty list or with dead listeners alone, so its presence
            // in the map proves nothing.
            if (!Living(key).empty()) keys.push_back(key);
        }
        return keys;
    }

private:
    // The transparent comparison lets `find` take a string_view without building a string.
    std::map<std::string, std::vector<L>, std::less<>> lists;
};

// Only the queue has a lock. The tables have none, so listeners must be added, removed and called
// on one thread, while messages may be queued from another.
struct Router {
    ListenerTable<Listener> msgs;
    ListenerTable<TextListener> csmsgs;
    ListenerTable<RawListener> hotmsgs;

    std::mutex queueMutex;  // no listener runs under it
    std::deque<Json> queue;
};

/// Never destroyed: a socket's thread or a dying listener may still come here while the process exits.
Router& TheRouter() {
    static Router& router = *new Router;
    return router;
}

// Holds the lock just long enough to move one message out, which lets a listener call OnRecv or
// Clear without a deadlock.
std::optional<Json> TakeMessage() {
    Router& router = TheRouter();
    const std::lock_guard lock(router.queueMutex);
    if (router.queue.empty()) return std::nullopt;
    Json message = std::move(router.queue.front());
    router.queue.pop_front();
    return message;
}

// Serves typed listeners first, then text, then raw ones. Each list is copied just before its own
// round, so a raw listener added by a typed one still hears this message, and one taken off during
// its own round is still in the copy being walked.
void Route(const std::string& key, const Json& message) {
    const Router& router = TheRouter();
    if (const auto listeners = router.msgs.Living(key); !listeners.empty()) {
        RoutedReply reply{MsgBase::Convert(key, message), message};
        // Where the conversion yields null, typed listeners get the message itself as the record.
        if (reply.record.IsNull()) reply.record = message;
        for (const Listener& listener : listeners) listener(reply);
    }
    if (const auto listeners = router.csmsgs.Living(key); !listeners.empty()) {
        // The text is made once for the whole round, and only when somebody wants it.
        const std::string text = message.Dump();
        for (const TextListener& listener : listeners) listener(key, text);
    }
    for (const RawListener& listener : router.hotmsgs.Living(key)) listener(message);
}

}  // namespace

void Listen(std::string_view key, Listener listener) { TheRouter().msgs.Add(key, std::move(listener)); }
void Ignore(std::string_view key, const Listener& listener) { TheRouter().msgs.Remove(key, listener); }
void ListenCS(std::string_view key, TextListener listener) { TheRouter().csmsgs.Add(key, std::move(listener)); }
void IgnoreCS(std::string_view key, const TextListener& listener) { TheRouter().csmsgs.Remove(key, listener); }
void ListenHot(std::string_view key, RawListener listener) { TheRouter().hotmsgs.Add(key, std::move(listener)); }
void IgnoreHot(std::string_view key, const RawListener& listener) { TheRouter().hotmsgs.Remove(key, listener); }

int ListenerCount(std::string_view key) { return static_cast<int>(TheRouter().msgs.Living(key).size()); }

std::vector<std::string> ListenedKeys() { return TheRouter().msgs.Keys(); }

std::vector<std::string> HeardKeys() {
    const Router& router = TheRouter();
    // The set merges keys that stand in more than one table and gives the sorted order.
    std::set<std::string> keys;
    for (const auto& table : {router.msgs.Keys(), router.csmsgs.Keys(), router.hotmsgs.Keys()})
        keys.insert(table.begin(), table.end());
    return {keys.begin(), keys.end()};
}

void OnRecv(Json message) {
    const std::lock_guard lock(TheRouter().queueMutex);
    TheRouter().queue.push_back(std::move(message));
}

void Clear() {
    // Drops only what still waits; a message that Update has already taken finishes its round.
    const std::lock_guard lock(TheRouter().queueMutex);
    TheRouter().queue.clear();
}

void Update() {
    // Runs until the queue is empty, including what arrives meanwhile. A listener that queues a
    // new message on each call would keep Update from returning.
    while (const std::optional<Json> message = TakeMessage()) {
        std::string key;
        try {
            // Named by its "cmd" alone should the "result" be too damaged to give the rest.
            if (const Json cmd = message->Get("cmd"); cmd.IsString()) key = cmd.AsString();
            key = Utils::GetCmdAction(*message);
            // An exception from a listener ends the round for this message, so the listeners after
            // it miss it, but the loop goes on with the next message.
            Route(key, *message);
        } catch (const std::exception& error) {
            // An error carries no stack; the routing key is what leads to the record and the handler.
            Log::Error("NetCenter exception: {}\nstacktrace: routing \"{}\"", error.what(), key);
        }
    }
}

}  // namespace NetCenter
}  // namespace reef
