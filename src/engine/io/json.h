#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace reef {

struct JsonMember;

/// A JSON value that keeps member order and 64-bit integers. It behaves as a value: copies and sub-values share one
/// document until one of them is changed, so changing a sub-value never changes its parent (`Set` it back for that).
/// Whatever does not fit the value's kind throws an Error.
///
///     Json request = Json::Object({{"cmd", "bag"}, {"ids", Json::Array({1, 2})}});
///     for (const Json& item : reply.At("result").At("items").Elements()) total += item.Long("count");
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    /// Parsing refuses arrays and objects nested deeper than this.
    static constexpr int kMaxDepth = 128;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::same_as<bool> T>  // a template, so that pointers do not turn into flags
    Json(T flag) : Json(FromBool(flag)) {}
    template <class T>
    requires((std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>) Json(T number)
        : Json(FromInteger(static_cast<int64_t>(number))) {}
    /// Written with the fewest digits that give the same float: 0.1f is "0.1".
    Json(float number);
    Json(double number);
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}

    static Json Object();
    static Json Object(std::initializer_list<JsonMember> members);
    static Json Array();
    static Json Array(std::initializer_list<Json> elements);
    /// An array of the elements of any container.
    template <class Range>
    static Json ArrayOf(const Range& range) {
        Json array = Array();
        for (const auto& element : range) array.Push(element);
        return array;
    }

    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact text. Bytes that are not UTF-8 are written as U+FFFD.
    std::string Dump() const;
    std::string DumpIndented() const;

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    /// An object, or an empty array read while a ScriptTables lives.
    bool ReadsAsObject() const;

    /// While one lives, its thread reads an empty array wherever an object is wanted as an object without members. A
    /// script's empty table has no shape of its own, so its JSON form is an empty array even where it stands for an
    /// object; a reader of what a script built holds one.
    class ScriptTables {
    public:
        ScriptTables();
        ~ScriptTables();
        ScriptTables(const ScriptTables&) = delete;
        ScriptTables& operator=(const ScriptTables&) = delete;

    private:
        bool wasOn;
    };

    /// The number of elements or members; 0 for any other kind.
    size_t Size() const;
    /// Whether this is an object with the key, whatever its value.
    bool Has(std::string_view key) const;
    /// The member, or nothing when the key is absent or this is no object.
    std::optional<Json> Find(std::string_view key) const;
    /// The member, or null when the key is absent or this is no object.
    Json Get(std::string_view key) const;
    Json At(std::string_view key) const;
    Json At(size_t index) const;
    std::vector<Json> Elements() const;
    /// In document order: `for (const auto& [key, value] : object.Members())`.
    std::vector<JsonMember> Members() const;

    /// Numbers convert into each other (a fraction rounds to the nearest, ties to even), numeric text is parsed and a
    /// flag gives 1 or 0. Null, containers, other text and values out of range throw.
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    /// A flag, a number (true unless 0) or the text "true" or "false" in any case.
    bool AsBool() const;
    /// Never throws: null is empty, a flag is "True" or "False", a container is indented JSON.
    std::string AsString() const;

    /// The conversion for T: int, int64_t, float, double, bool, std::string or Json.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, bool>)
            return AsBool();
        else if constexpr (std::same_as<T, int>)
            return AsInt();
        else if constexpr (std::same_as<T, int64_t> || std::same_as<T, long long>)
            return AsLong();
        else if constexpr (std::same_as<T, float>)
            return AsFloat();
        else if constexpr (std::same_as<T, double>)
            return AsDouble();
        else if constexpr (std::same_as<T, std::string>)
            return AsString();
        else
            return *this;
    }
    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> list;
        for (const Json& element : Elements()) list.push_back(element.As<T>());
        return list;
    }

    /// Readers of an object's members: an absent key gives the fallback, a present one is converted as above. Only
    /// `Int` also gives the fallback for a null. They throw when this is no object.
    int Int(std::string_view key, int fallback = 0) const;
    int64_t Long(std::string_view key, int64_t fallback = 0) const;
    float Float(std::string_view key, float fallback = 0) const;
    double Double(std::string_view key, double fallback = 0) const;
    bool Bool(std::string_view key, bool fallback = false) const;
    std::string String(std::string_view key, std::string_view fallback = {}) const;

    /// Replaces the member in its place or appends it. A null becomes an object first.
    Json& Set(std::string_view key, Json value);
    /// A null becomes an array first.
    Json& Push(Json value);
    /// False when there was no such member.
    bool Remove(std::string_view key);

    bool operator==(const Json& other) const;

    /// For an object that Parse read: a name that the text gave to two of its members, of which the object keeps the
    /// later. Nothing for a value built or changed since.
    std::optional<std::string> RepeatedName() const;

private:
    friend struct JsonAccess;

    static Json FromBool(bool flag);
    static Json FromInteger(int64_t number);

    /// Points at this value's node and owns the whole document. Empty for a plain null.
    std::shared_ptr<void> node;
    /// What Parse noticed in the text of the document, which `node` keeps; none when it noticed nothing.
    const struct JsonRepeats* repeats = nullptr;
};

struct JsonMember {
    std::string key;
    Json value;
};

}  // namespace reef
