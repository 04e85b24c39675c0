/*
 * Wraps a std::vector so that each index passed in goes through one range test, Checked, before it
 * reaches the storage. The limit given to that test depends on the operation: access and removal
 * need an existing element, insertion also takes the end position, and copying out counts the room
 * in the target.
 */
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/error.h"

namespace reef {

/// A list whose every index is checked.
template <class T>
class ReorderableArray {
public:
    explicit ReorderableArray(size_t capacity = 0) { array.reserve(capacity); }

    int Count() const { return static_cast<int>(array.size()); }
    int Length() const { return Count(); }
    bool IsReadOnly() const { return false; }
    T& operator[](int index) { return array[Checked(index, Count())]; }
    const T& operator[](int index) const { return array[Checked(index, Count())]; }
    // Iteration is read-only; elements are changed through operator[].
    auto begin() const { return array.begin(); }
    auto end() const { return array.end(); }

    /// -1 when it is absent.
    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { array.push_back(std::move(item)); }
    void Insert(int index, T item) { array.insert(begin() + Checked(index, Count() + 1), std::move(item)); }
    void RemoveAt(int index) { array.erase(begin() + Checked(index, Count())); }
    /// Removes the first equal element; false when there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        // Decided from the index, since item may refer to the element just erased.
        return index >= 0;
    }
    void Clear() { array.clear(); }

    template <class Sequence>
    void CopyFrom(const Sequence& items) {
        // The new vector is complete before it is assigned, so items may be this very list.
        array = std::vector<T>(items.begin(), items.end());
    }
    // With 4 elements and a target of 10 the limit is 7, so index 6 still fits; a target smaller
    // than the list leaves no valid index.
    void CopyTo(std::span<T> target, int index) const {
        std::copy(begin(), end(), target.begin() + Checked(index, static_cast<int>(target.size()) - Count() + 1));
    }
    std::vector<T> Clone() const { return array; }
    std::vector<T> ToArray() const { return array; }

private:
    static int Checked(int index, int limit) {
        if (index < 0 || index >= limit) Fail("index {} is out of range", index);
        return index;
    }

    std::vector<T> array;
};

}  // namespace reef
