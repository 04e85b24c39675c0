#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/texture.h"

namespace reef {

/// Named inputs of a shader. A uniform takes its value from the renderer's overrides, else from the material, else
/// from the globals, else it is zero (white, for a texture). A colour is a vector.
class Properties {
public:
    using Entry = std::variant<Vec4, Mat4, TexturePtr>;

    /// A texture's "<name>_ST" when it is not set: scale in x and y, offset in z and w.
    static inline const Vec4 kNoTiling{1, 1, 0, 0};

    void SetFloat(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
    void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }

    /// Zero, white or null when it is not set.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

    bool Has(std::string_view name) const { return Lookup(name) != nullptr; }
    const Entry* Lookup(std::string_view name) const;
    void Set(std::string_view name, Entry value);
    bool Empty() const { return entries.empty(); }
    /// Each name with its value, in the order first set.
    std::span<const std::pair<std::string, Entry>> Entries() const { return entries; }
    void Clear() { entries.clear(); }

private:
    std::vector<std::pair<std::string, Entry>> entries;
};

}  // namespace reef
