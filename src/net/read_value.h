#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/io/json.h"

namespace reef {

/// Reads a T from a JSON value, or throws. T is one of:
///   - int, int64_t, float, double, bool, std::string, an enum, or Json for the value as it stands;
///   - a type with `static T Read(const Json&)`, or else with `static void Describe(Keys<T>&)`;
///   - std::vector, from an array; Vec2, std::pair or std::array, from an array's first elements;
///   - OrderedMap or std::map, from an object; integer keys are parsed from the members' names;
///   - Shared, std::shared_ptr or std::optional of any of these, empty for a null.
template <class T>
T ReadValue(const Json& value);

template <class T>
class Keys;

namespace detail {

int64_t ParseMapKey(const std::string& name, bool wide);
[[noreturn]] void FailRepeatedKey(const std::string& name);

/// What a field that may be absent holds when it is not.
template <class T>
struct Held {
    using Type = T;
    static void Put(T& field, T&& value) { field = std::move(value); }
};

template <class T>
struct Held<std::optional<T>> {
    using Type = T;
    static void Put(std::optional<T>& field, T&& value) { field.emplace(std::move(value)); }
};

template <class T>
requires requires { typename T::weak_type; }
struct Held<T> {
    using Type = std::remove_const_t<typename T::element_type>;
    static void Put(T& field, Type&& value) { field = std::make_shared<Type>(std::move(value)); }
};

template <class T>
concept JsonScalar = std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>;

template <class T>
concept HandRead = requires(const Json& value) {
    { T::Read(value) } -> std::same_as<T>;
};

template <class Map, class Reader>
Map ReadMap(const Json& object, Reader read) {
    using Key = typename Map::key_type;
    if (const std::optional<std::string> repeated = object.RepeatedName()) FailRepeatedKey(*repeated);
    Map map;
    for (const auto& [name, value] : object.Members()) {
        Key key;
        if constexpr (std::is_integral_v<Key>) {
            key = static_cast<Key>(ParseMapKey(name, sizeof(Key) > sizeof(int)));
        } else {
            key = name;
        }
        if (!map.emplace(std::move(key), read(value)).second) FailRepeatedKey(name);
    }
    return map;
}

}  // namespace detail

/// The reader of an array whose elements `read` reads: `ListOf<ReadGift>`, `ListOf<ListOf<ReadGift>>`.
template <auto read>
auto ListOf(const Json& array) {
    std::vector<decltype(read(array))> list;
    list.reserve(array.Size());
    for (const Json& element : array.Elements()) list.push_back(read(element));
    return list;
}

/// The reader of an object whose values `read` reads: `MapOf<OrderedMap<int, Gift>, ReadGift>`.
template <class Map, auto read>
Map MapOf(const Json& object) {
    return detail::ReadMap<Map>(object, read);
}

template <class T>
T ReadValue(const Json& value) {
    using Held = detail::Held<T>;
    if constexpr (detail::JsonScalar<T>) {
        return value.As<T>();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(value.AsInt());
    } else if constexpr (!std::same_as<typename Held::Type, T>) {
        T held;
        if (!value.IsNull()) Held::Put(held, ReadValue<typename Held::Type>(value));
        return held;
    } else if constexpr (detail::HandRead<T>) {
        return T::Read(value);
    } else if constexpr (std::same_as<T, Vec2>) {
        return {value.At(0).AsFloat(), value.At(1).AsFloat()};
    } else if constexpr (requires { typename T::mapped_type; }) {
        return detail::ReadMap<T>(value, &ReadValue<typename T::mapped_type>);
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        return [&]<size_t... i>(std::index_sequence<i...>) {
            return T{ReadValue<std::tuple_element_t<i, T>>(value.At(i))...};
        }
        (std::make_index_sequence<std::tuple_size_v<T>>());
    } else if constexpr (requires { typename T::value_type; }) {
        return ListOf<&ReadValue<typename T::value_type>>(value);
    } else {
        T record{};
        Keys<T>::Get().Fill(&record, value);
        return record;
    }
}

}  // namespace reef
