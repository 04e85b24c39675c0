#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace reef {

/// Names one lifetime of one Tracked object. The default names none and is never alive.
struct Life {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool Alive() const { return generations[slot] == generation; }
    bool operator==(const Life&) const = default;

    static const uint32_t* generations;
};

/// The base of everything that a Ref can point at or that can own a callback. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    Life Lifetime() const { return life; }

protected:
    /// Makes every handle read as false ahead of the destructor.
    void Expire();

private:
    Life life;
};

[[noreturn]] void ThrowDeadRef();

/// A weak handle: false once its object is destroyed, and an Error when used then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? target->Lifetime() : Life{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return life.Alive(); }
    T* Get() const { return life.Alive() ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.Alive()) ThrowDeadRef();
        return *target;
    }

    /// The same object as a U, or nothing.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Dead handles are all equal to each other and to nullptr.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Life life;
};

}  // namespace reef
