#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/resources/modules.h"

namespace reef {

/// The base of the messages that are told apart by their type.
class EventMessage {
public:
    virtual ~EventMessage() = default;

    /// Null when the message is of another type.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};

/// Delivers a message to the listeners of its type before `Send` returns.
class EventManager final : public SingleModule<EventManager> {
public:
    using Listener = Callback<void(const EventMessage&)>;

    /// An equal listener is held only once.
    void AddListener(std::type_index type, Listener listener);
    void RemoveListener(std::type_index type, const Listener& listener);

    /// Listeners may be added and removed meanwhile; a removed one is no longer called.
    void Send(const EventMessage& message);

private:
    bool Holds(std::type_index type, const Listener& listener);

    std::map<std::type_index, std::vector<Listener>> listeners;
};

/// Listeners that are removed together, at the latest with the group.
class EventGroup {
public:
    EventGroup() = default;
    EventGroup(const EventGroup&) = delete;
    EventGroup& operator=(const EventGroup&) = delete;
    ~EventGroup() { RemoveAllListeners(); }

    /// For each of the message types.
    template <class... Messages>
    void AddListener(const EventManager::Listener& listener) {
        (Add(typeid(Messages), listener), ...);
    }
    void RemoveAllListeners();

private:
    void Add(std::type_index type, const EventManager::Listener& listener);

    std::vector<std::pair<std::type_index, EventManager::Listener>> added;
};

}  // namespace reef
