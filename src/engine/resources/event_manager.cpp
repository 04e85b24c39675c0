/*
 * Keeps listeners by message type and calls them directly from Send. The type is the message's
 * dynamic one, so listeners for a base class do not receive derived messages. A group notes what
 * it has added, so that it can take it all back at once.
 */
#include "engine/resources/event_manager.h"

#include <algorithm>

namespace reef {

void EventManager::AddListener(std::type_index type, Listener listener) {
    std::erase_if(listeners[type], [](const Listener& held) { return !held; });
    if (!Holds(type, listener)) listeners[type].push_back(std::move(listener));
}

void EventManager::RemoveListener(std::type_index type, const Listener& listener) {
    std::erase(listeners[type], listener);
}

void EventManager::Send(const EventMessage& message) {
    const std::type_index type = typeid(message);
    // A copy, because a listener may change the held list during the loop. Those added meanwhile
    // wait for the next message.
    const auto present = listeners[type];
    for (const Listener& listener : present)
        if (Holds(type, listener)) listener(message);
}

bool EventManager::Holds(std::type_index type, const Listener& listener) {
    const auto& held = listeners[type];
    return std::find(held.begin(), held.end(), listener) != held.end();
}

void EventGroup::Add(std::type_index type, const EventManager::Listener& listener) {
    EventManager::Instance().AddListener(type, listener);
    added.emplace_back(type, listener);
}

void EventGroup::RemoveAllListeners() {
    // The manager may have been destroyed before the group, and Instance would then throw.
    if (EventManager::Exists())
        for (const auto& [type, listener] : added) EventManager::Instance().RemoveListener(type, listener);
    added.clear();
}

}  // namespace reef
