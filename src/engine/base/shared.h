#pragma once

#include <memory>

#include "engine/base/error.h"

namespace reef {

/// A shared pointer that throws when it is followed while empty, for what outside data may have left unset.
template <class T>
class Shared : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Shared() = default;
    Shared(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!this->get()) Fail("a missing object was used");
        return this->get();
    }
};

template <class T>
struct Convert;

/// Events and scripts see what it points at.
template <class T>
struct Convert<Shared<T>> : Convert<std::shared_ptr<T>> {};

}  // namespace reef
