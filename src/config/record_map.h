#pragma once

#include <memory>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/shared.h"

namespace reef::Config {

/// The records of one table by key, in the order in which they were added.
template <class Record, class Key = int>
class RecordMap {
public:
    /// False, adding nothing, when the key is taken.
    bool Add(const Key& key, std::shared_ptr<Record> record) { return records.emplace(key, std::move(record)).second; }
    void Clear() { records.clear(); }
    int Count() const { return static_cast<int>(records.size()); }

    Shared<Record> Find(const Key& key) const {
        const auto found = records.find(key);
        return found == records.end() ? nullptr : std::static_pointer_cast<Record>(found->second);
    }

    /// One field of a record; zero or empty when there is no such record.
    template <class F>
    F Field(const Key& key, F Record::*field) const {
        const auto found = records.find(key);
        return found == records.end() ? F() : static_cast<const Record*>(found->second.get())->*field;
    }

    template <class Test>
    Shared<Record> First(Test test) const {
        for (const auto& [key, record] : records) {
            if (test(*static_cast<const Record*>(record.get()))) return std::static_pointer_cast<Record>(record);
        }
        return nullptr;
    }

    template <class As = Record>
    std::vector<Shared<As>> All() const {
        std::vector<Shared<As>> all;
        for (const auto& [key, record] : records) all.push_back(std::static_pointer_cast<As>(record));
        return all;
    }

private:
    // Untyped, so that the compiler builds two maps instead of fifty.
    OrderedMap<Key, std::shared_ptr<void>> records;
};

}  // namespace reef::Config
