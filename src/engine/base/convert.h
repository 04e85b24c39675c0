/*
 * Maps C++ types to and from Value by template specialization. Each Convert<T> offers To and From,
 * and a Describe that fills in the run-time Type; MakeType wraps these in functions on untyped
 * pointers, and TypeOf keeps one Type for each T. Containers, optionals and callbacks hand their
 * parts on to the Convert of the element, argument or result type, so a new T works inside them
 * once it has a Convert. Objects derived from Tracked travel as handles, other classes as records
 * that either point at an existing object or share ownership of one.
 */
#pragma once

// Part of value.h: the conversions between C++ types and Value.

#include <limits>

#include "engine/base/value.h"

/// Gives the values 0, 1, ... of an enum names in templates: `REEF_ENUM(Align, "left", "centre", "right");`
#define REEF_ENUM(Enum, ...)                                               \
    [[maybe_unused]] inline std::span<const char* const> EnumNames(Enum) { \
        static constexpr const char* kNames[] = {__VA_ARGS__};             \
        return kNames;                                                     \
    }                                                                      \
    static_assert(std::is_enum_v<Enum>)

namespace reef {

template <class T>
class Members;
template <class T>
class Keys;
template <class T>
const Class& ClassOf();

// `load` and `store` cast their untyped pointers without a check, so the caller must pass the
// address of a real T.
template <class T>
constexpr Type MakeType() {
    Type type;
    type.id = &typeid(T);
    type.load = [](const void* from) { return Convert<T>::To(*static_cast<const T*>(from)); };
    type.store = []([[maybe_unused]] void* to, const Value& value) {
        // A Store of the Convert's own goes before plain assignment. Tracked classes use this to
        // refuse, so an object held by value in a field is not overwritten even where C++ could
        // assign it.
        if constexpr (requires { Convert<T>::Store(*static_cast<T*>(to), value); }) {
            Convert<T>::Store(*static_cast<T*>(to), value);
        } else if constexpr (std::is_copy_assignable_v<T>) {
            *static_cast<T*>(to) = Convert<T>::From(value);
        } else {
            // A T that cannot be assigned still compiles and can be read; only a write to it ends
            // here, at run time.
            value.Mismatch("something that can be assigned");
        }
    };
    // Runs after the lines above so that a Describe can replace what they set: the one for Ref<T>
    // changes the id from typeid(Ref<T>) to typeid(T).
    Convert<T>::Describe(type);
    return type;
}

template <class T>
const Type& TypeOf() {
    // Built on first use and kept to the end of the program, so that list and map types can hold
    // its address in `element`.
    static const Type type = MakeType<T>();
    return type;
}

/// Classes are records. One may offer `static T Parse(std::string_view)` or `static T FromXml(const XmlNode&)` to be
/// written in templates in a form of its own; otherwise its described fields are its attributes.
template <class T>
struct Convert {
    // A type that is no class and matches none of the specializations below stops the build here.
    static_assert(std::is_class_v<T>);

    static Value To(const T& record) {
        if constexpr (std::is_copy_constructible_v<T>) {
            // The Value shares ownership of a copy, so it may outlive `record`, and changes made
            // through it do not reach `record`.
            const auto copy = std::make_shared<T>(record);
            return Value::OfRecord(TypeOf<T>(), copy.get(), copy);
        } else {
            // Without a copy constructor the Value only points at `record`, with no keeper, so
            // `record` must outlive it.
            return Value::OfRecord(TypeOf<T>(), &record, nullptr);
        }
    }
    // Gives a reference into the record behind the value, not a copy, so it lasts no longer than
    // that record. Null is refused, since there is nothing to refer to.
    static T& From(const Value& value) {
        if (value.IsNull()) value.Mismatch(typeid(T));
        return *static_cast<T*>(value.Record(typeid(T)));
    }
    static void Describe(Type& type) {
        type.kind = Type::Kind::Record;
        // Keeps the function's address and does not call it, so the Class is not asked for while
        // the static in TypeOf<T> is still being initialized.
        if constexpr (requires { &T::Describe; }) type.members = &ClassOf<T>;
        // Copying is required as well, because To would otherwise keep the address of the
        // temporary T().
        if constexpr (std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>) {
            type.make = [] { return To(T()); };
        }
        if constexpr (requires(std::string_view text) {
                          { T::Parse(text) } -> std::same_as<T>;
                      }) {
            type.parse = [](std::string_view text) { return To(T::Parse(text)); };
        }
        if constexpr (requires(const XmlNode& node) { T::FromXml(node); }) {
            type.fromXml = [](const XmlNode& node) { return Value(T::FromXml(node)); };
        }
    }
};

template <Type::Kind kKind>
struct ConvertsAs {
    static void Describe(Type& type) { type.kind = kKind; }
};

template <>
struct Convert<Value> : ConvertsAs<Type::Kind::Any> {
    static Value To(const Value& value) { return value; }
    static Value From(const Value& value) { return value; }
};

template <>
struct Convert<Args> : ConvertsAs<Type::Kind::Any> {
    static Value To(const Args& args) { return Value::OfList(args.Values()); }
    static Args From(const Value& value) { return Args::Of(value.Items()); }
};

// bool also satisfies std::integral; this full specialization goes first and keeps it from
// becoming an Int.
template <>
struct Convert<bool> : ConvertsAs<Type::Kind::Bool> {
    static Value To(bool flag) { return Value::OfBool(flag); }
    static bool From(const Value& value) { return value.Bool(); }
};

template <std::integral T>
struct Convert<T> : ConvertsAs<Type::Kind::Int> {
    static Value To(T number) { return Value::OfInt(static_cast<int64_t>(number)); }
    static T From(const Value& value) {
        const int64_t number = value.Long();
        // A number that does not survive the round trip is out of range: 300 as a uint8_t becomes
        // 44, and -1 becomes 255.
        if (static_cast<int64_t>(static_cast<T>(number)) != number) value.Mismatch("a number in range");
        return static_cast<T>(number);
    }
};

template <std::floating_point T>
struct Convert<T> : ConvertsAs<Type::Kind::Real> {
    static Value To(T number) { return Value::OfReal(number); }
    static T From(const Value& value) { return static_cast<T>(value.Double()); }
};

template <class T>
requires std::is_enum_v<T>
struct Convert<T> {
    static Value To(T value) { return Value::OfInt(static_cast<int64_t>(value)); }
    static T From(const Value& value) { return static_cast<T>(value.Long()); }
    static void Describe(Type& type) {
        type.kind = Type::Kind::Int;
        // EnumNames is found through the enum's own namespace, so REEF_ENUM belongs there. T{}
        // only picks the overload. An enum without names is described as a bare Int.
        if constexpr (requires { EnumNames(T{}); }) type.enumNames = [] { return EnumNames(T{}); };
    }
};

template <class T>
concept TextType = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;

template <TextType T>
struct Convert<T> : ConvertsAs<Type::Kind::Text> {
    static Value To(std::string_view text) { return Value::OfText(text); }
    // A reference, not a copy: a string_view made from it, like the pointer that the const char*
    // version returns, is valid only while the value keeps its text.
    static const std::string& From(const Value& value) { return value.String(); }
};

template <>
struct Convert<const char*> : ConvertsAs<Type::Kind::Text> {
    static Value To(const char* text) { return Value::OfText(text); }
    static const char* From(const Value& value) { return value.String().c_str(); }
};

template <>
struct Convert<Vec2> : ConvertsAs<Type::Kind::Vec2> {
    // OfVector takes four components whatever the kind. The spare ones are filled with 0 here, and
    // From drops them again as glm narrows the Vec4.
    static Value To(Vec2 v) { return Value::OfVector(Value::Kind::Vec2, {v, 0, 0}); }
    static Vec2 From(const Value& value) { return value.Components(); }
};

template <>
struct Convert<Vec3> : ConvertsAs<Type::Kind::Vec3> {
    static Value To(Vec3 v) { return Value::OfVector(Value::Kind::Vec3, {v, 0}); }
    static Vec3 From(const Value& value) { return value.Components(); }
};

template <>
struct Convert<Vec4> : ConvertsAs<Type::Kind::Vec4> {
    static Value To(Vec4 v) { return Value::OfVector(Value::Kind::Vec4, v); }
    static Vec4 From(const Value& value) { return value.Components(); }
};

template <>
struct Convert<Color> : ConvertsAs<Type::Kind::Color> {
    static Value To(Color c) { return Value::OfVector(Value::Kind::Color, {c.r, c.g, c.b, c.a}); }
    static Color From(const Value& value) {
        const Vec4 v = value.Components();
        return {v.x, v.y, v.z, v.w};
    }
};

template <class T>
struct Convert<std::optional<T>> {
    // Null stands for the empty optional in both directions. Describe passes on T's own
    // description, so the kind does not show that null is accepted.
    static Value To(const std::optional<T>& value) { return value ? Convert<T>::To(*value) : Value(); }
    static std::optional<T> From(const Value& value) {
        return value.IsNull() ? std::nullopt : std::optional<T>(Convert<T>::From(value));
    }
    static void Describe(Type& type) { Convert<T>::Describe(type); }
};

template <class T>
concept MapType = requires {
    typename T::mapped_type;
};

// Strings and maps also have these members. Unless they were excluded, they would match this
// specialization as well as their own, and the compiler could not choose.
template <class T>
concept ListType = !TextType<T> && !MapType<T> && requires(T & list) {
    typename T::value_type;
    typename T::size_type;
    list.begin();
};

template <ListType T>
struct Convert<T> {
    using Item = typename T::value_type;

    static Value To(const T& list) {
        Value::List items;
        for (const auto& item : list) items.push_back(Convert<Item>::To(item));
        return Value::OfList(std::move(items));
    }
    static T From(const Value& value) {
        T list{};
        if constexpr (requires { list.clear(); }) {
            // Inserting at the end serves vectors and sets alike; for a set the position is only a
            // hint, and equal items collapse into one.
            for (const Value& item : value.Items()) list.insert(list.end(), Convert<Item>::From(item));
        } else {
            // A container without `clear`, such as std::array, has a fixed size. A shorter list is
            // accepted, and the remaining items keep their initial value from T{}: three numbers
            // read into an array of four leave the last at 0.
            if (value.Items().size() > list.size()) value.Mismatch("a shorter list");
            for (size_t i = 0; i < value.Items().size(); ++i) list[i] = Convert<Item>::From(value.Items()[i]);
        }
        return list;
    }
    static void Describe(Type& type) {
        type.kind = Type::Kind::List;
        // Builds the element's Type first, and so on inwards: a vector of vectors of int asks for
        // the Type of the inner vector, which asks for that of int.
        type.element = &TypeOf<Item>();
    }
};

template <MapType T>
struct Convert<T> {
    using Key = typename T::key_type;
    using Item = typename T::mapped_type;

    static Value To(const T& map) {
        Value::Map entries;
        for (const auto& [key, item] : map) entries.emplace_back(Convert<Key>::To(key), Convert<Item>::To(item));
        return Value::OfMap(std::move(entries));
    }
    static T From(const Value& value) {
        T map;
        // In a map with unique keys, emplace keeps the first of two entries whose keys convert to
        // the same Key.
        for (const auto& [key, item] : value.Entries()) map.emplace(Convert<Key>::From(key), Convert<Item>::From(item));
        return map;
    }
    static void Describe(Type& type) {
        type.kind = Type::Kind::Map;
        type.element = &TypeOf<Item>();
    }
};

/// The Tracked behind a value as a T. A script may pass an object for one of its components, and the reverse.
Tracked* HandleAs(const Value& value, const Type& wanted);

template <class T>
struct Convert<Ref<T>> {
    static Value To(const Ref<T>& ref) { return Value::OfHandle(ref.Get()); }
    // The static_cast checks nothing; it relies on HandleAs to give back an object that is a T, or
    // null.
    static Ref<T> From(const Value& value) { return static_cast<T*>(HandleAs(value, TypeOf<Ref<T>>())); }
    static void Describe(Type& type) {
        type.kind = Type::Kind::Handle;
        type.id = &typeid(T);
        type.accepts = []([[maybe_unused]] Tracked& object) {
            if constexpr (std::is_same_v<T, Tracked>) {
                return true;
            } else {
                // A dynamic_cast rather than a comparison of type ids, so that objects of classes
                // derived from T are accepted too.
                return dynamic_cast<T*>(&object) != nullptr;
            }
        };
    }
};

// Takes Describe from Ref<T>, so a T and a Ref<T> describe themselves alike. To passes the
// object's address as a handle and makes no copy.
template <std::derived_from<Tracked> T>
struct Convert<T> : Convert<Ref<T>> {
    static Value To(const T& object) { return Value::OfHandle(&object); }
    static T& From(const Value& value) { return *Convert<Ref<T>>::From(value); }
    static void Store(T&, const Value& value) { value.Mismatch("something that can be assigned"); }
};

template <class T>
requires std::is_class_v<T>
struct Convert<T*> {
    using Plain = std::remove_const_t<T>;

    static Value To(T* object) {
        if constexpr (std::derived_from<Plain, Tracked>) {
            return Value::OfHandle(object);
        } else {
            // A plain pointer brings no ownership, so the object must outlive the Value.
            return Value::OfRecord(TypeOf<Plain>(), object, nullptr);
        }
    }
    // Null becomes nullptr here, where the conversion to the record itself refuses it. Any other
    // pointer leads into the value's record or object.
    static T* From(const Value& value) { return value.IsNull() ? nullptr : &Convert<Plain>::From(value); }
    static void Describe(Type& type) { Convert<Plain>::Describe(type); }
};

/// An asset kind is a class with `static std::shared_ptr<const T> Find(std::string_view name)` (null when there is
/// none) and `static constexpr const char* kAssetKind`. A `std::shared_ptr<const T>` field is then written as the
/// asset's name.
template <class T>
concept AssetType = requires {
    T::kAssetKind;
};

[[noreturn]] void ThrowUnknownAsset(std::string_view kind, std::string_view name);

template <class T>
struct Convert<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;

    // The shared pointer goes along as the keeper, so the Value holds the same object alive and no
    // copy is made.
    static Value To(const std::shared_ptr<T>& record) { return Value::OfRecord(TypeOf<Plain>(), record.get(), record); }
    static std::shared_ptr<T> From(const Value& value) {
        if constexpr (AssetType<Plain>) {
            // The text is exchanged for the asset's record, or for null when the name is empty,
            // and From runs once more on that. The second pass finds no text and goes on below.
            if (value.GetKind() == Value::Kind::Text) return From(Named(value.String()));
        }
        // The aliasing constructor: the result points at the T but shares the keeper's ownership.
        // From a record without a keeper it owns nothing.
        return {value.Keeper(), static_cast<T*>(value.Record(typeid(Plain)))};
    }
    static void Describe(Type& type) {
        Convert<Plain>::Describe(type);
        // Set after the class's own Describe, so that looking up a name replaces a Parse that the
        // class may offer.
        if constexpr (AssetType<Plain>) type.parse = &Named;
    }

private:
    static Value Named(std::string_view name) {
        // An empty name means no asset and gives null; a name that Find does not know is an error.
        if (name.empty()) return {};
        const auto asset = Plain::Find(name);
        if (!asset) ThrowUnknownAsset(Plain::kAssetKind, name);
        return Value::OfRecord(TypeOf<Plain>(), asset.get(), asset);
    }
};

/// The argument at `index`, or null when there are fewer.
const Value& ArgumentAt(std::span<const Value> arguments, size_t index);

/// Calls `function` with the values converted to the parameter types A.
template <class R, class... A, class F, size_t... kIndex>
Value CallConverted(F&& function, [[maybe_unused]] std::span<const Value> arguments, std::index_sequence<kIndex...>) {
    if constexpr (std::is_void_v<R>) {
        // Arguments are matched by position. Missing ones read as null, so an optional parameter
        // becomes nullopt, and extra ones are not looked at. C++ leaves the order of these
        // conversions open, so they must not depend on each other.
        function(Convert<std::remove_cvref_t<A>>::From(ArgumentAt(arguments, kIndex))...);
        return {};
    } else {
        return Convert<std::remove_cvref_t<R>>::To(
            function(Convert<std::remove_cvref_t<A>>::From(ArgumentAt(arguments, kIndex))...));
    }
}

template <class R, class... A>
struct Convert<Callback<R(A...)>> : ConvertsAs<Type::Kind::Function> {
    static Value To(const Callback<R(A...)>& callback) {
        if (!callback) return {};
        // The function holds its own copy of the callback and can be called after the one passed
        // in is gone.
        return Value::OfFunction(std::make_shared<Value::Function>([callback](std::span<const Value> arguments) {
            return CallConverted<R, A...>(callback, arguments, std::index_sequence_for<A...>());
        }));
    }
    static Callback<R(A...)> From(const Value& value) {
        const auto function = value.AsFunction();
        if (!function) return {};
        // The lambda shares ownership of the script's function and converts in the opposite
        // direction: C++ arguments to Values, then the result back to R. The identity is the
        // function's address, so wrapping one function twice gives equal identities although the
        // lambdas are separate objects.
        return Callback<R(A...)>([function](A... arguments) -> R {
                   const std::array<Value, sizeof...(A)> values{Convert<std::remove_cvref_t<A>>::To(arguments)...};
                   [[maybe_unused]] const Value result = (*function)(values);
                   if constexpr (!std::is_void_v<R>) return Convert<R>::From(result);
               })
            .WithIdentity(const_cast<Value::Function*>(function.get()));
    }
};

}  // namespace reef

#include "engine/base/members.h"
