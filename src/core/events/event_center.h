#pragma once

#include <string>
#include <string_view>

#include "engine/base/value.h"

/// The publish-and-subscribe bus. Event names are the constants of the `*_events.h` headers beside this one. Only
/// `Post` may be called off the main thread.
///
///     EventCenter::Listen(Events::FISH_DIE, this, &Radar::OnFishDie);
///     EventCenter::Trigger(Events::FISH_DIE, {fishId, seat});
namespace reef::EventCenter {

/// It may also take no arguments. One whose owner is Tracked stops listening when the owner is destroyed.
using Listener = Callback<void(const Args&)>;
/// The second kind of listener also gets the event's name, and is called after the ordinary ones.
using NamedListener = Callback<void(const std::string&, const Args&)>;

/// A listener is held once for an event: listening again moves it to the end of the calling order. Changes made during
/// a delivery take effect from the next one.
void Listen(std::string_view event, Listener listener);
void Ignore(std::string_view event, const Listener& listener);
void ListenCS(std::string_view event, NamedListener listener);
void IgnoreCS(std::string_view event, const NamedListener& listener);

template <class Owner, class F>
void Listen(std::string_view event, Owner* owner, F function) {
    Listen(event, Listener(owner, std::move(function)));
}

template <class Owner, class M>
void Ignore(std::string_view event, Owner* owner, M method) {
    Ignore(event, Listener(owner, method));
}

template <class Owner, class F>
void ListenCS(std::string_view event, Owner* owner, F function) {
    ListenCS(event, NamedListener(owner, std::move(function)));
}

template <class Owner, class M>
void IgnoreCS(std::string_view event, Owner* owner, M method) {
    IgnoreCS(event, NamedListener(owner, method));
}

/// Calls the listeners now. An ordinary listener's error skips the later ones and, while
/// `Global::enableHandleEventException` is set, is dropped without a trace; any other error reaches the caller.
void Trigger(std::string_view event, const Args& args = {});

/// Queues the event from any thread. The next `Update` picks it up and the one after that delivers it.
void Post(std::string_view event, Args args = {});

/// The listeners of all events whose owners live.
size_t ListenerCount();

/// For the frame pump alone. A listener's error is logged and ends the delivery of that one event.
void Update();

}  // namespace reef::EventCenter
