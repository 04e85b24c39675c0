#pragma once

#include "engine/io/json.h"

/// Readers of an object's members with defaults for absent keys, under the names that the hot-update module uses.
namespace reef::JsonUtility {

inline std::string ToString(const Json& object, std::string_view key, std::string_view fallback) {
    return object.String(key, fallback);
}
inline bool ToBool(const Json& object, std::string_view key, bool fallback) { return object.Bool(key, fallback); }
/// The only one that gives the default for a null too.
inline int ToInt(const Json& object, std::string_view key, int fallback) { return object.Int(key, fallback); }
inline int64_t ToLong(const Json& object, std::string_view key, int64_t fallback) { return object.Long(key, fallback); }
inline float ToFloat(const Json& object, std::string_view key, float fallback) { return object.Float(key, fallback); }
inline double ToDouble(const Json& object, std::string_view key, float fallback) {
    return object.Double(key, fallback);
}

/// Each element's text as an int, an int64_t or a std::string; one that does not convert throws. Empty for no array.
template <class T>
std::vector<T> ToList(const Json& array);

}  // namespace reef::JsonUtility
