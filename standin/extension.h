#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/base/error.h"

/// How a feature joins the stand-in from a file of its own: it defines constants that register its functions, and keeps
/// its state in the objects that it concerns.
namespace reef::standin {

/// Something that happens, with any number of listeners. `const OnTick kMelt{&Melt};` adds one. They run in no
/// particular order.
template <class Tag, class... A>
class Hook {
public:
    explicit Hook(void (*listener)(A...)) { Listeners().push_back(listener); }

    static void Run(A... arguments) {
        for (const auto listener : Listeners()) listener(arguments...);
    }

private:
    static auto& Listeners() {
        static std::vector<void (*)(A...)> listeners;
        return listeners;
    }
};

/// One handler for each key. `const Request kList{"item/list", &SendItems};` adds one.
template <class Key, class Handler>
class Registry {
public:
    Registry(Key key, Handler handler) {
        if (!Handlers().emplace(key, std::move(handler)).second) Fail("the stand-in has two handlers for {}", key);
    }

    static const Handler* Find(const Key& key) {
        const auto found = Handlers().find(key);
        return found == Handlers().end() ? nullptr : &found->second;
    }

    static std::vector<Key> Keys() {
        std::vector<Key> keys;
        for (const auto& [key, handler] : Handlers()) keys.push_back(key);
        return keys;
    }

private:
    static auto& Handlers() {
        static std::map<Key, Handler> handlers;
        return handlers;
    }
};

/// Holds one value of each type that is asked for, default-made at first use.
class Extensible {
public:
    template <class T>
    T& State() {
        std::shared_ptr<void>& state = states[typeid(T)];
        if (!state) state = std::make_shared<T>();
        return *static_cast<T*>(state.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> states;
};

}  // namespace reef::standin
