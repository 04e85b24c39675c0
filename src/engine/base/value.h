#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace reef {

class Args;
class Value;
struct Class;
struct XmlNode;

/// How a C++ type turns into a Value and back; the cases are in convert.h.
template <class T>
struct Convert;

/// What templates, clones and scripts need to know of a C++ type.
struct Type {
    enum class Kind {
        Any,
        Bool,
        Int,
        Real,
        Text,
        Vec2,
        Vec3,
        Vec4,
        Color,
        List,
        Map,
        Handle,
        Record,
        Signal,
        Function
    };

    Kind kind = Kind::Any;
    const std::type_info* id = nullptr;
    Value (*load)(const void* from) = nullptr;
    void (*store)(void* to, const Value& value) = nullptr;
    const Type* element = nullptr;                          ///< of a List or Map
    std::span<const char* const> (*enumNames)() = nullptr;  ///< of an Int with REEF_ENUM
    bool (*accepts)(Tracked&) = nullptr;                    ///< of a Handle
    const Class& (*members)() = nullptr;                    ///< of a Record
    Value (*make)() = nullptr;                              ///< a default Record
    Value (*parse)(std::string_view) = nullptr;             ///< a Record from an attribute's text
    Value (*fromXml)(const XmlNode&) = nullptr;             ///< a Record from an element
};

/// A dynamically typed value: the currency of events, templates and scripts. Any C++ value converts to one implicitly.
/// Containers become lists and maps, Tracked objects become weak handles, other classes are copied into a record
/// (shared when given as a shared_ptr, merely pointed at when given as a pointer).
class Value {
public:
    enum class Kind { Null, Bool, Int, Real, Text, Vec2, Vec3, Vec4, Color, List, Map, Handle, Record, Function };
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<Value, Value>>;
    using Function = Callback<Value(std::span<const Value>)>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(OfText(text)) {}
    template <class T>
    requires(!std::is_same_v<T, Value> && !std::is_same_v<T, Args> && !std::is_array_v<T>) Value(const T& value)
        : Value(Convert<T>::To(value)) {}

    static Value OfBool(bool flag);
    static Value OfInt(int64_t number);
    static Value OfReal(double number);
    static Value OfText(std::string_view text);
    static Value OfVector(Kind kind, Vec4 components);
    static Value OfList(List items);
    static Value OfMap(Map entries);
    static Value OfHandle(const Tracked* object);
    static Value OfRecord(const Type& type, const void* record, std::shared_ptr<const void> keeper);
    static Value OfFunction(std::shared_ptr<const Function> function);

    Kind GetKind() const { return kind; }
    /// Also true for a handle whose object is gone.
    bool IsNull() const;

    // The readers throw for a value of another kind. Numbers and flags convert into each other; narrowing is checked.
    bool Bool() const;
    int Int() const;
    int64_t Long() const;
    float Float() const { return static_cast<float>(Double()); }
    double Double() const;
    const std::string& String() const;  ///< empty for null
    Vec4 Components() const;            ///< of any vector or colour, padded with zeros
    const List& Items() const;          ///< empty for null
    const Map& Entries() const;
    Tracked* Handle() const;
    std::shared_ptr<const Function> AsFunction() const;

    /// The record as the wanted type (its own or a described base); null for a null value.
    void* Record(const std::type_info& wanted) const;
    const Type* RecordType() const { return kind == Kind::Record ? data.record.type : nullptr; }
    const std::shared_ptr<const void>& Keeper() const { return heap; }

    /// A record comes by reference, everything else by value.
    template <class T>
    decltype(auto) As() const {
        return Convert<T>::From(*this);
    }

    /// Throws the Error for a value that is not what the caller `wanted`.
    [[noreturn]] void Mismatch(std::string_view wanted) const;
    [[noreturn]] void Mismatch(const std::type_info& wanted) const;

private:
    Kind kind = Kind::Null;
    union {
        int64_t integer;
        double real;
        float vector[4];
        struct {
            Tracked* object;
            uint32_t slot, generation;
        } handle;
        struct {
            void* address;
            const Type* type;
        } record;
    } data{};
    std::shared_ptr<const void> heap;
};

/// The positional arguments of an event: `Args{seat, fishId, point}`. A bad index or kind throws.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Value> values);
    Args(const Args&) = default;
    Args(Args&&) = default;
    Args& operator=(const Args&) = default;
    Args& operator=(Args&&) = default;
    ~Args();

    static Args Of(Value::List values);

    int Count() const { return static_cast<int>(values.size()); }
    bool Empty() const { return values.empty(); }
    const Value& operator[](int index) const;
    const Value::List& Values() const { return values; }

    bool Bool(int index) const { return (*this)[index].Bool(); }
    int Int(int index) const { return (*this)[index].Int(); }
    int64_t Long(int index) const { return (*this)[index].Long(); }
    float Float(int index) const { return (*this)[index].Float(); }
    double Double(int index) const { return (*this)[index].Double(); }
    const std::string& String(int index) const { return (*this)[index].String(); }
    template <class T>
    decltype(auto) Get(int index) const {
        return (*this)[index].template As<T>();
    }

private:
    Value::List values;
};

/// The class's name as it is written in the source, without the project's namespace.
std::string TypeName(const std::type_info& type);

}  // namespace reef

#include "engine/base/convert.h"
