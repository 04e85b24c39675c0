/*
 * Keeps named values in a flat list searched from the front. Set is the one way in, and the typed
 * getters go through Lookup and ValueOr.
 */
#include "engine/render/properties.h"

namespace reef {
namespace {

// A missing entry and one of another type both give the fallback; get_if accepts a null pointer.
template <class T>
T ValueOr(const Properties::Entry* entry, T fallback) {
    const T* value = std::get_if<T>(entry);
    return value ? *value : fallback;
}

}  // namespace

const Properties::Entry* Properties::Lookup(std::string_view name) const {
    for (const auto& [key, value] : entries)
        if (key == name) return &value;
    return nullptr;
}

// Replacing keeps the entry's place and may change its type. A new name may move the storage,
// which invalidates pointers from Lookup.
void Properties::Set(std::string_view name, Entry value) {
    for (auto& [key, old] : entries) {
        if (key != name) continue;
        old = std::move(value);
        return;
    }
    entries.emplace_back(name, std::move(value));
}

Vec4 Properties::GetVector(std::string_view name) const { return ValueOr(Lookup(name), Vec4(0)); }

Color Properties::GetColor(std::string_view name) const {
    const Vec4 value = ValueOr(Lookup(name), Vec4(1));
    return {value.r, value.g, value.b, value.a};
}

TexturePtr Properties::GetTexture(std::string_view name) const { return ValueOr(Lookup(name), TexturePtr()); }

}  // namespace reef
