#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/resources/content.h"

namespace reef {

/// Parsed assets by name. It empties itself when the content changes.
template <class T>
class AssetCache {
public:
    /// `load` gives a pointer; a null one is not remembered.
    template <class Load>
    T Get(std::string_view name, Load load) {
        if (revision != Content::Revision()) entries.clear();
        revision = Content::Revision();
        if (const auto found = entries.find(name); found != entries.end()) return found->second;
        T asset = load(name);
        if (asset) entries.emplace(name, asset);
        return asset;
    }

    template <class F>
    void ForEach(F visit) const {
        for (const auto& [name, asset] : entries) visit(asset);
    }

    void ReleaseUnused() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

private:
    std::map<std::string, T, std::less<>> entries;
    int revision = 0;
};

}  // namespace reef
