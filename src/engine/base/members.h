#pragma once

#include <bit>

#include "engine/base/value.h"

namespace reef {

struct MethodInfo {
    std::string_view name;
    int arity = 0;
    ptrdiff_t selfOffset = 0;
    CodePointer code;
    Value (*thunk)(const CodePointer& code, void* self, std::span<const Value> arguments) = nullptr;

    /// `self` points at the described class (null for a free function). Missing arguments are null; extra ones are
    /// ignored.
    Value Call(void* self, std::span<const Value> arguments) const;
};

struct FieldInfo {
    std::string_view name;
    const Type* type = nullptr;
    ptrdiff_t offset = 0;
    void* address = nullptr;    ///< of a variable
    MethodInfo getter, setter;  ///< of a property
    std::string_view names;
    bool readOnly = false;
    bool cloned = true;

    Value Get(void* self) const;
    void Set(void* self, const Value& value) const;

    /// The field's text names something of this kind ("sound", "text"), and the packer checks that it exists.
    FieldInfo& Names(std::string_view kind) {
        names = kind;
        return *this;
    }
    /// A deep copy leaves the field at its default.
    FieldInfo& NotCloned() {
        cloned = false;
        return *this;
    }
};

/// The one description of a class or a namespace, from which templates, deep copies and scripts work.
struct Class {
    std::string name;
    const std::type_info* id = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<std::pair<const std::type_info*, ptrdiff_t>> bases;
    Tracked* (*create)() = nullptr;  ///< of a registered component

    const FieldInfo* FindField(std::string_view field) const;
    /// Among methods of one name, the one that takes `arity` arguments, or else the first.
    const MethodInfo* FindMethod(std::string_view method, int arity = -1) const;

    FieldInfo& AddField(std::string_view field, const Type& type, ptrdiff_t offset);
    void Inherit(const Class& base, ptrdiff_t offset);
};

namespace Classes {

/// A new, empty description under the type's name.
Class& Add(const std::type_info& id);
const Class* Find(std::string_view name);
const Class* Find(const std::type_info& id);

/// The free functions and variables that REEF_EXPOSE has put under a name.
const Class* FindNamespace(std::string_view name);

}  // namespace Classes

/// An object with its description.
struct Described {
    const Class* type = nullptr;
    void* self = nullptr;

    /// Of a handle's object or a record; both members are null for anything undescribed.
    static Described Of(const Value& value);
    static Described Of(Tracked& object);

    /// These throw for a name that the class lacks.
    Value Get(std::string_view field) const;
    void Set(std::string_view field, const Value& value) const;
    Value Call(std::string_view method, std::span<const Value> arguments = {}) const;
};

template <class T, class F>
ptrdiff_t OffsetOf(F T::*field) {
    return std::bit_cast<ptrdiff_t>(field);  // how the Itanium ABI stores it
}

/// What a class's `static void Describe(Members<T>& m)` fills in. Names must be literals. A class without a Describe
/// of its own has that of its base; one with its own calls `m.Base<Parent>()`. Define Describe in the .cpp file.
template <class T>
class Members {
public:
    explicit Members(Class& type) : type(type) {}

    template <class B>
    void Base() {
        alignas(T) static char probe[sizeof(T)];
        const B* base = reinterpret_cast<T*>(probe);
        type.Inherit(ClassOf<B>(), reinterpret_cast<const char*>(base) - probe);
    }

    template <class F, class Owner>
    FieldInfo& Field(std::string_view name, F Owner::*field) {
        return type.AddField(name, TypeOf<F>(), OffsetOf<T, F>(field));
    }

    template <class Getter, class Setter>
    FieldInfo& Property(std::string_view name, Getter getter, Setter setter) {
        FieldInfo& field = Property(name, getter);
        field.setter = Wrap(name, setter);
        field.readOnly = false;
        return field;
    }

    template <class Getter>
    FieldInfo& Property(std::string_view name, Getter getter) {
        FieldInfo& field = type.AddField(name, TypeOf<std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>(), 0);
        field.getter = Wrap(name, getter);
        field.readOnly = true;
        return field;
    }

    /// A method, or a function `+[](T& self, ...)`.
    template <class M>
    void Method(std::string_view name, M method) {
        type.methods.push_back(Wrap(name, method));
    }

    Class& Description() { return type; }

private:
    template <class M, class R, class... A>
    static MethodInfo Wrapped(std::string_view name, M method) {
        return {name, sizeof...(A), 0, CodePointer::Of(method),
                [](const CodePointer& code, void* self, std::span<const Value> arguments) {
                    const auto call = [&](auto&&... values) -> R {
                        if constexpr (std::is_pointer_v<M>) {
                            return code.As<M>()(*static_cast<T*>(self), decltype(values)(values)...);
                        } else {
                            return (static_cast<T*>(self)->*code.As<M>())(decltype(values)(values)...);
                        }
                    };
                    return CallConverted<R, A...>(call, arguments, std::index_sequence_for<A...>());
                }};
    }
    template <class R, class Owner, class... A>
    static MethodInfo Wrap(std::string_view name, R (Owner::*method)(A...)) {
        return Wrapped<decltype(method), R, A...>(name, method);
    }
    template <class R, class Owner, class... A>
    static MethodInfo Wrap(std::string_view name, R (Owner::*method)(A...) const) {
        return Wrapped<decltype(method), R, A...>(name, method);
    }
    /// A field may stand in for a property's getter.
    template <class F, class Owner>
    requires(!std::is_function_v<F>) static MethodInfo Wrap(std::string_view name, F Owner::*field) {
        return {name, 0, 0, CodePointer::Of(field), [](const CodePointer& code, void* self, std::span<const Value>) {
                    return Convert<F>::To(static_cast<T*>(self)->*code.As<F Owner::*>());
                }};
    }
    template <class R, class Self, class... A>
    static MethodInfo Wrap(std::string_view name, R (*function)(Self&, A...)) {
        return Wrapped<decltype(function), R, A...>(name, function);
    }

    Class& type;
};

template <class T, class B>
void DescribeWith(Members<T>& members, void (*describe)(Members<B>&)) {
    if constexpr (std::is_same_v<T, B>) {
        describe(members);
    } else {
        members.template Base<B>();
    }
}

/// A class described by another kind of list, such as `Describe(Keys<T>&)`, gets its members from that list's
/// `static void Expose(Members<T>&)`.
template <class T, class B, template <class> class List>
requires(!std::is_same_v<List<B>, Members<B>>) void DescribeWith(Members<T>& members, void (*)(List<B>&)) {
    if constexpr (std::is_same_v<T, B>) {
        List<T>::Expose(members);
    } else {
        members.template Base<B>();
    }
}

template <class T>
const Class& ClassOf() {
    static const Class& type = []() -> const Class& {
        Members<T> members(Classes::Add(typeid(T)));
        if constexpr (requires { DescribeWith(members, &T::Describe); }) DescribeWith(members, &T::Describe);
        return members.Description();
    }();
    return type;
}

/// What a REEF_EXPOSE block fills in: the functions and variables that scripts reach under one name.
class Statics {
public:
    explicit Statics(Class& scope) : scope(scope) {}

    /// A function or `+[](...) { ... }`. Several may share a name if their parameter counts differ.
    template <class R, class... A>
    void Function(std::string_view name, R (*function)(A...)) {
        scope.methods.push_back({name, sizeof...(A), 0, CodePointer::Of(function),
                                 [](const CodePointer& code, void*, std::span<const Value> arguments) {
                                     return CallConverted<R, A...>(code.As<R (*)(A...)>(), arguments,
                                                                   std::index_sequence_for<A...>());
                                 }});
    }

    template <class F>
    void Variable(std::string_view name, F* variable) {
        FieldInfo& field = scope.AddField(name, TypeOf<std::remove_const_t<F>>(), 0);
        field.address = const_cast<std::remove_const_t<F>*>(variable);
        field.readOnly = std::is_const_v<F>;
    }

    /// A read-only variable whose value a function gives, such as a singleton's `inst`.
    template <class R>
    void Property(std::string_view name, R (*getter)()) {
        Function(name, getter);
        FieldInfo& field = scope.AddField(name, TypeOf<Value>(), 0);
        field.getter = scope.methods.back();
        field.readOnly = true;
        scope.methods.pop_back();
    }

    /// The same, which a script may also set through `setter`.
    template <class R, class A>
    void Property(std::string_view name, R (*getter)(), void (*setter)(A)) {
        Property(name, getter);
        Function(name, setter);
        FieldInfo& field = scope.fields.back();
        field.setter = scope.methods.back();
        field.readOnly = false;
        scope.methods.pop_back();
    }

    static bool Register(std::string_view name, void (*describe)(Statics&));

private:
    Class& scope;
};

}  // namespace reef

#define REEF_JOIN_NOW(a, b) a##b
#define REEF_JOIN(a, b) REEF_JOIN_NOW(a, b)
#define REEF_UNIQUE(prefix) REEF_JOIN(prefix, __LINE__)

/// Inside a Describe whose parameter is `m`: up to 64 fields, each under its own name. `REEF_FIELDS(TideClock, label,
/// icon);`
#define REEF_FIELDS(Owner, ...) REEF_RESCAN(REEF_EACH_FIELD(Owner, __VA_ARGS__))
#define REEF_EACH_FIELD(Owner, field, ...) \
    m.Field(#field, &Owner::field) __VA_OPT__(, REEF_EACH_FIELD_AGAIN REEF_BRACKETS(Owner, __VA_ARGS__))
#define REEF_EACH_FIELD_AGAIN() REEF_EACH_FIELD
#define REEF_BRACKETS ()
#define REEF_RESCAN(...) REEF_RESCAN_16(REEF_RESCAN_16(REEF_RESCAN_16(REEF_RESCAN_16(__VA_ARGS__))))
#define REEF_RESCAN_16(...) REEF_RESCAN_4(REEF_RESCAN_4(REEF_RESCAN_4(REEF_RESCAN_4(__VA_ARGS__))))
#define REEF_RESCAN_4(...) REEF_RESCAN_1(REEF_RESCAN_1(REEF_RESCAN_1(REEF_RESCAN_1(__VA_ARGS__))))
#define REEF_RESCAN_1(...) __VA_ARGS__

/// Offers functions and variables to scripts; any number of .cpp files may add to one name.
///
///     REEF_EXPOSE(Me, s) {
///         s.Variable("gold", &Me::gold);
///         s.Function("IsVip", &Me::IsVip);
///     }
#define REEF_EXPOSE(Name, statics)                                                                    \
    static void REEF_UNIQUE(Expose)(::reef::Statics&);                                                \
    static const bool REEF_UNIQUE(kExposed) = ::reef::Statics::Register(#Name, &REEF_UNIQUE(Expose)); \
    static void REEF_UNIQUE(Expose)(::reef::Statics & statics)

/// Lets scripts reach the described members of a Tracked class that is no component.
#define REEF_CLASS(Name) [[maybe_unused]] static const ::reef::Class& REEF_UNIQUE(kClass) = ::reef::ClassOf<Name>()
