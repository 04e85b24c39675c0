#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/members.h"
#include "net/read_value.h"

namespace reef {

/// The part of Keys that is the same for every record: a list of steps that reach fields by their offsets.
///
/// A path is a key, or several joined by dots; a number picks an element of an array ("tabs.0.myself").
class KeyList {
public:
    /// Where a whole message is read: "result" unless this says otherwise, "" for the top level.
    void Root(std::string_view path);

    /// The following keys are read from the object at `path`, which must exist. The path starts at the record's own
    /// object, so `In("")` goes back there.
    void In(std::string_view path);
    /// The same, but when it is absent or null the steps up to the next `In` are skipped.
    void InOptional(std::string_view path);

    /// Ends an `OnlyIf`.
    void Always();

    /// Reads an element, given its own object or array.
    void Fill(void* record, const Json& source) const;
    /// Reads a whole message.
    void FillFromMessage(void* record, const Json& message) const;

protected:
    using Path = std::vector<std::string>;
    /// Runs `code` on a field or a record. A condition answers; the other steps return true.
    using Thunk = bool (*)(const CodePointer& code, void* target, const Json& value);

    enum class Op { Optional, Required, In, InOptional, OnlyIf, Always, StopUnlessZero, Then };

    struct Step {
        Op op;
        Path path;
        ptrdiff_t offset = 0;
        Thunk thunk = nullptr;
        CodePointer code;
        bool nullIsAbsent = false;
    };

    struct ScriptField {
        std::string_view name;
        const Type& (*type)();
        ptrdiff_t offset;
    };

    template <class F>
    using Reader = typename detail::Held<F>::Type (*)(const Json&);

    template <class F>
    void AddKey(Op op, std::string_view path, ptrdiff_t offset, const char* name, Reader<F> read) {
        using Held = detail::Held<F>;
        const Thunk store = [](const CodePointer& code, void* field, const Json& value) {
            Held::Put(*static_cast<F*>(field), code.As<Reader<F>>()(value));
            return true;
        };
        // A null flag keeps its default like a null count: the account and battle records rely on it, and an error
        // would lose the whole reply.
        const bool nullIsAbsent = std::same_as<F, int> || std::same_as<F, bool> || !detail::JsonScalar<F>;
        AddKey({op, {}, offset, store, CodePointer::Of(read), nullIsAbsent}, path, name, &TypeOf<F>);
    }

    void AddKey(Step step, std::string_view path, const char* name, const Type& (*type)());
    void AddField(std::string_view name, const Type& (*type)(), ptrdiff_t offset);
    void AddStep(Op op, ptrdiff_t offset, Thunk thunk = nullptr, CodePointer code = {});
    void Append(const KeyList& base, ptrdiff_t offset);
    void ExposeTo(Class& type) const;

private:
    Path root{"result"};
    std::vector<Step> steps;
    std::vector<ScriptField> fields;
};

/// What a record's `static void Describe(Keys<T>& k)` fills in: how its fields are read from JSON, step by step in the
/// order written. Scripts see the same fields. Define Describe in the .cpp file; docs/protocol.md has examples.
///
/// A field's default is its initialiser. Its type chooses the conversion (see ReadValue) unless a reader
/// `F (*)(const Json&)` is given. Scripts know it by the last key of its path, or by the name that REEF_FIELD adds.
template <class T>
class Keys : public KeyList {
    template <class F>
    using HeldBy = typename detail::Held<F>::Type;

public:
    using Record = T;

    /// Keeps the default when the path leads nowhere. A null counts as absent too, except that it is the empty text for
    /// a std::string and an error for an int64_t, a float or a double.
    template <class F, class Owner>
    void Optional(std::string_view path, F Owner::*field, const char* name = nullptr,
                  Reader<F> read = &ReadValue<HeldBy<F>>) {
        AddKey<F>(Op::Optional, path, OffsetOf<T, F>(field), name, read);
    }

    /// The record fails when the path leads nowhere.
    template <class F, class Owner>
    void Required(std::string_view path, F Owner::*field, const char* name = nullptr,
                  Reader<F> read = &ReadValue<HeldBy<F>>) {
        AddKey<F>(Op::Required, path, OffsetOf<T, F>(field), name, read);
    }

    /// Shows scripts a field that no key fills, or that a `Then` does.
    template <class F, class Owner>
    void Computed(F Owner::*field, const char* name) {
        AddField(name, &TypeOf<F>, OffsetOf<T, F>(field));
    }

    /// Ends the reading here when the field, a result code read before, is not 0.
    void StopUnlessZero(int T::*code, const char* = nullptr) { AddStep(Op::StopUnlessZero, OffsetOf<T, int>(code)); }

    /// The steps up to the next `OnlyIf` or `Always` run only when the record, as read so far, passes the test.
    void OnlyIf(bool (*test)(const T&)) {
        const Thunk thunk = [](const CodePointer& code, void* record, const Json&) {
            return code.As<decltype(test)>()(*static_cast<T*>(record));
        };
        AddStep(Op::OnlyIf, 0, thunk, CodePointer::Of(test));
    }

    /// Runs `hook` at this point with the record and the object that keys are being read from.
    void Then(void (*hook)(T&, const Json&)) {
        const Thunk thunk = [](const CodePointer& code, void* record, const Json& object) {
            code.As<decltype(hook)>()(*static_cast<T*>(record), object);
            return true;
        };
        AddStep(Op::Then, 0, thunk, CodePointer::Of(hook));
    }

    /// Takes over the root and the steps of a base class. A class without a Describe of its own does so unasked.
    template <class B>
    void Base() {
        alignas(T) static char probe[sizeof(T)];
        const B* base = reinterpret_cast<T*>(probe);
        Append(Keys<B>::Get(), reinterpret_cast<const char*>(base) - probe);
    }

    static const Keys& Get() {
        static const Keys keys(&T::Describe);
        return keys;
    }

    static void Expose(Members<T>& members) { Get().ExposeTo(members.Description()); }

private:
    explicit Keys(void (*describe)(Keys&)) { describe(*this); }
    template <class B>
    explicit Keys(void (*)(Keys<B>&)) {
        Base<B>();
    }
};

}  // namespace reef

// These expect the list to be called `k`.

/// A field with its name: `k.Optional("remain_count", REEF_FIELD(ballNum))`.
#define REEF_FIELD(field) &std::remove_reference_t<decltype(k)>::Record::field, #field

/// Up to 64 fields whose keys are their names: `REEF_OPTIONAL(gameId, userId, code);`
#define REEF_OPTIONAL(...) REEF_RESCAN(REEF_EACH_KEY(Optional, __VA_ARGS__))
#define REEF_REQUIRED(...) REEF_RESCAN(REEF_EACH_KEY(Required, __VA_ARGS__))

// clang-format off
#define REEF_EACH_KEY(How, field, ...) \
    k.How(#field, REEF_FIELD(field)) __VA_OPT__(, REEF_EACH_KEY_AGAIN REEF_BRACKETS(How, __VA_ARGS__))
#define REEF_EACH_KEY_AGAIN() REEF_EACH_KEY
// clang-format on
