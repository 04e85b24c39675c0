#pragma once

#include <algorithm>

#include "engine/base/value.h"

namespace reef {

/// The calls that a template has bound to a signal (`onClick="Shop.OnTab(2)"`). Deep copies keep them.
class BoundCalls {
public:
    /// A list of [target, method name] or [target, method name, constant argument].
    const Value& Bindings() const { return bindings; }
    void SetBindings(Value list) { bindings = std::move(list); }

protected:
    /// A method without a constant argument gets the signal's arguments.
    void CallBound(std::span<const Value> arguments) const;

private:
    Value bindings;
};

/// A list of listeners that may change while it is being called.
template <class... A>
class Signal : public BoundCalls {
public:
    using Listener = Callback<void(A...)>;

    /// An equal listener is held only once.
    void Add(Listener listener) {
        Edit([&](Listeners& list) {
            std::erase(list, listener);
            list.push_back(std::move(listener));
        });
    }
    template <class Owner, class F>
    void Add(Owner* owner, F function) {
        Add(Listener(owner, std::move(function)));
    }

    void Remove(const Listener& listener) {
        Edit([&](Listeners& list) { std::erase(list, listener); });
    }
    template <class Owner, class F>
    void Remove(Owner* owner, F method) {
        Remove(Listener(owner, method));
    }

    /// Removes the listeners added by code; a template's bindings stay.
    void Clear() { listeners = nullptr; }

    /// The listeners added by code whose owners live.
    size_t Count() const {
        return listeners ? std::ranges::count_if(*listeners, [](const Listener& listener) { return bool(listener); })
                         : 0;
    }

    void Emit(A... arguments) const {
        const auto held = listeners;
        if (!Bindings().IsNull()) {
            const std::array<Value, sizeof...(A)> values{Convert<std::remove_cvref_t<A>>::To(arguments)...};
            CallBound(values);
        }
        if (!held) return;
        for (const Listener& listener : *held) listener(arguments...);
    }

private:
    using Listeners = std::vector<Listener>;

    template <class F>
    void Edit(F edit) {
        auto list = listeners ? std::make_shared<Listeners>(*listeners) : std::make_shared<Listeners>();
        std::erase_if(*list, [](const Listener& listener) { return !listener; });
        edit(*list);
        listeners = std::move(list);
    }

    std::shared_ptr<const Listeners> listeners;
};

/// A script that assigns a function to a signal adds it as a listener.
template <class... A>
struct Convert<Signal<A...>> : ConvertsAs<Type::Kind::Signal> {
    static Value To(const Signal<A...>& signal) { return signal.Bindings(); }
    static void Store(Signal<A...>& signal, const Value& value) {
        if (value.GetKind() == Value::Kind::Function) {
            signal.Add(value.As<Callback<void(A...)>>());
        } else {
            signal.SetBindings(value);
        }
    }
};

}  // namespace reef
