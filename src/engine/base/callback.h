#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace reef {

/// Room for any pointer to a function or method.
struct CodePointer {
    std::array<uintptr_t, 2> bits{};

    template <class P>
    static CodePointer Of(P pointer) {
        static_assert(sizeof(P) <= sizeof(bits));
        CodePointer stored;
        std::memcpy(stored.bits.data(), &pointer, sizeof(P));
        return stored;
    }
    template <class P>
    P As() const {
        P pointer;
        std::memcpy(&pointer, bits.data(), sizeof(P));
        return pointer;
    }
    bool operator==(const CodePointer&) const = default;
};

template <class Signature>
class Callback;

/// A function with an identity and, optionally, an owner.
///
///     {this, &Dock::OnTick}    a method: equal to any other callback of that object and method
///     &OnLogin                 a function: equal to any other callback of that function
///     {this, [this] { ... }}   a closure that dies with its owner; equal only to its copies
///     [] { ... }               a closure without an owner
///
/// The target may take the signature's parameters or none. Once a Tracked owner is destroyed the callback reads as
/// false, and calling it does nothing.
template <class R, class... A>
class Callback<R(A...)> {
    template <class F, class... Self>
    static constexpr bool kFits = std::is_invocable_v<F&, Self..., A...> || std::is_invocable_v<F&, Self...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> && kFits<F>) Callback(F function) {
        if constexpr (std::is_pointer_v<F>) {
            code = CodePointer::Of(function);
            if (function) thunk = [](const Callback& c, A... a) -> R { return Run(c.code.template As<F>(), a...); };
        } else {
            closure = std::make_shared<F>(std::move(function));
            object = closure.get();
            thunk = [](const Callback& c, A... a) -> R {
                const auto held = c.closure;  // the call may drop the last other copy
                return Run(*static_cast<F*>(held.get()), a...);
            };
        }
    }

    template <class T, class M>
    requires(std::is_member_function_pointer_v<M>&& kFits<M, T*>) Callback(T* target, M method)
        : object(target), code(CodePointer::Of(method)) {
        if constexpr (std::is_base_of_v<Tracked, T>) owner = target->Lifetime();
        thunk = [](const Callback& c, A... a) -> R {
            T* self = static_cast<T*>(c.object);
            if constexpr (std::is_invocable_v<M, T*, A...>) {
                return static_cast<R>((self->*c.code.template As<M>())(a...));
            } else {
                return static_cast<R>((self->*c.code.template As<M>())());
            }
        };
    }

    template <class F>
    requires(!std::is_member_function_pointer_v<F> && kFits<F>) Callback(const Tracked* owner, F function)
        : Callback(std::move(function)) {
        this->owner = owner->Lifetime();
    }

    explicit operator bool() const { return thunk && (owner == Life{} || owner.Alive()); }

    R operator()(A... arguments) const { return *this ? thunk(*this, arguments...) : R(); }

    bool operator==(const Callback& other) const {
        return object == other.object && code == other.code && owner == other.owner;
    }

    bool OwnedBy(const Tracked& candidate) const { return owner == candidate.Lifetime(); }

    /// Makes a closure equal to every other that is given the same key.
    Callback WithIdentity(void* key) && {
        object = key;
        return std::move(*this);
    }

private:
    template <class F>
    static R Run(F&& function, [[maybe_unused]] A&... arguments) {
        if constexpr (std::is_invocable_v<F&, A...>) {
            return static_cast<R>(function(arguments...));
        } else {
            return static_cast<R>(function());
        }
    }

    R (*thunk)(const Callback&, A...) = nullptr;
    void* object = nullptr;
    CodePointer code;
    Life owner;
    std::shared_ptr<void> closure;
};

}  // namespace reef
