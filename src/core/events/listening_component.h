#pragma once

#include "core/events/event_center.h"
#include "engine/scene/component.h"

namespace reef {

/// A component that hears bus events while it is enabled.
///
///     void OnEnable() override { Hear(Events::FISH_DIE, &Radar::OnFishDie); }
class ListeningComponent : public Component {
protected:
    /// Takes a method or a closure, with or without the arguments. The event's name must be a constant.
    template <class T, class... A>
    void Hear(std::string_view event, void (T::*method)(A...)) {
        Subscribe(event, {static_cast<T*>(this), method});
    }
    template <class F>
    void Hear(std::string_view event, F closure) {
        Subscribe(event, {this, std::move(closure)});
    }

    void OnDisable() override {
        for (const auto& [event, listener] : std::exchange(heard, {})) EventCenter::Ignore(event, listener);
    }

private:
    void Subscribe(std::string_view event, const EventCenter::Listener& listener) {
        heard.emplace_back(event, listener);
        EventCenter::Listen(event, listener);
    }

    std::vector<std::pair<std::string_view, EventCenter::Listener>> heard;
};

}  // namespace reef
