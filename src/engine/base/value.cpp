/*
 * Builds tagged values, reads them back with checks, and recycles the lists that carry call
 * arguments. The kind decides whether a value lives in `data` or behind the shared `heap` pointer,
 * so the factories set them together and the readers test the kind before touching either. A wrong
 * kind ends in Mismatch, which reports what was wanted and what was found. Empty texts, lists and
 * maps allocate nothing: their `heap` stays null and reads as a static empty object.
 */
#include "engine/base/value.h"

#include <cmath>
#include <cstdlib>

#include <cxxabi.h>

#include "engine/base/error.h"

namespace reef {
namespace {

// Mismatch indexes this by the kind's number, so the order must follow that of the enumerators.
constexpr std::array kKindNames{"nothing",  "a flag",    "an integer", "a number",  "a text",
                                "a vector", "a vector",  "a vector",   "a colour",  "a list",
                                "a map",    "an object", "a record",   "a function"};

// The pointer has lost its type, so the caller must first check that the kind matches T. One
// static empty object per T lets a null heap still yield a reference.
template <class T>
const T& Held(const std::shared_ptr<const void>& heap) {
    static const T empty;
    return heap ? *static_cast<const T*>(heap.get()) : empty;
}

// Events are raised in every frame, so each thread keeps a few argument lists for the next ones.
constexpr size_t kSpareLists = 8;
// A plain bool needs no destructor, so it can still be read after this thread's `spares` is gone.
thread_local bool sparesGone = false;  // a static Args may outlive them

struct Spares {
    ~Spares() { sparesGone = true; }
    std::vector<Value::List> lists;
};

thread_local Spares spares;

}  // namespace

Value Value::OfBool(bool flag) {
    // The flag is stored as integer 0 or 1, which is why Long and Double accept it as a number.
    Value value = OfInt(flag);
    value.kind = Kind::Bool;
    return value;
}

Value Value::OfInt(int64_t number) {
    Value value;
    value.kind = Kind::Int;
    value.data.integer = number;
    return value;
}

Value Value::OfReal(double number) {
    Value value;
    value.kind = Kind::Real;
    value.data.real = number;
    return value;
}

Value Value::OfText(std::string_view text) {
    Value value;
    value.kind = Kind::Text;
    if (!text.empty()) value.heap = std::make_shared<std::string>(text);
    return value;
}

Value Value::OfVector(Kind kind, Vec4 components) {
    Value value;
    value.kind = kind;
    for (int i = 0; i < 4; ++i) value.data.vector[i] = components[i];
    return value;
}

Value Value::OfList(List items) {
    Value value;
    value.kind = Kind::List;
    if (!items.empty()) value.heap = std::make_shared<List>(std::move(items));
    return value;
}

Value Value::OfMap(Map entries) {
    Value value;
    value.kind = Kind::Map;
    if (!entries.empty()) value.heap = std::make_shared<Map>(std::move(entries));
    return value;
}

Value Value::OfHandle(const Tracked* object) {
    Value value;
    if (!object) return value;
    value.kind = Kind::Handle;
    // The slot and generation are kept beside the pointer so that Handle can tell a destroyed
    // object without following it.
    value.data.handle = {const_cast<Tracked*>(object), object->Lifetime().slot, object->Lifetime().generation};
    return value;
}

Value Value::OfRecord(const Type& type, const void* record, std::shared_ptr<const void> keeper) {
    Value value;
    if (!record) return value;
    value.kind = Kind::Record;
    // Only addresses are stored. The keeper holds the record's memory alive; without one, the
    // record must outlive the value, as the Type must in either case.
    value.data.record = {const_cast<void*>(record), &type};
    value.heap = std::move(keeper);
    return value;
}

Value Value::OfFunction(std::shared_ptr<const Function> function) {
    Value value;
    value.kind = Kind::Function;
    value.heap = std::move(function);
    return value;
}

// A handle to a destroyed object counts as null here, yet its kind stays Handle, so String or
// Items still refuse it.
bool Value::IsNull() const { return kind == Kind::Null || (kind == Kind::Handle && !Handle()); }

// Null is false, numbers are true unless zero, and other kinds, such as texts, throw from Double.
bool Value::Bool() const { return kind != Kind::Null && Double() != 0; }

int Value::Int() const { return As<int>(); }

int64_t Value::Long() const {
    constexpr double kLimit = 9223372036854775808.0;
    if (kind == Kind::Int || kind == Kind::Bool) return data.integer;
    // The limit is 2 to the 63rd, one past the largest integer, hence the strict upper bound.
    // Negating the whole range test also refuses NaN, for which each comparison is false.
    if (kind != Kind::Real || !(data.real >= -kLimit && data.real < kLimit)) Mismatch("an integer");
    // Rounds instead of truncating: in the default rounding mode 2.7 gives 3, and the tie 2.5
    // gives the even 2.
    return std::llrint(data.real);
}

double Value::Double() const {
    if (kind == Kind::Real) return data.real;
    if (kind != Kind::Int && kind != Kind::Bool) Mismatch("a number");
    return static_cast<double>(data.integer);
}

const std::string& Value::String() const {
    if (kind != Kind::Text && kind != Kind::Null) Mismatch("a text");
    return Held<std::string>(heap);
}

Vec4 Value::Components() const {
    // Relies on the vector kinds and Color being adjacent in the enumeration.
    if (kind < Kind::Vec2 || kind > Kind::Color) Mismatch("a vector");
    return {data.vector[0], data.vector[1], data.vector[2], data.vector[3]};
}

const Value::List& Value::Items() const {
    if (kind != Kind::List && kind != Kind::Null) Mismatch("a list");
    return Held<List>(heap);
}

const Value::Map& Value::Entries() const {
    // A script's empty table arrives as an empty list.
    if (kind != Kind::Map && kind != Kind::Null && !(kind == Kind::List && !heap)) Mismatch("a map");
    return Held<Map>(heap);
}

Tracked* Value::Handle() const {
    if (kind == Kind::Null) return nullptr;
    if (kind != Kind::Handle) Mismatch("an object");
    return Life{data.handle.slot, data.handle.generation}.Alive() ? data.handle.object : nullptr;
}

std::shared_ptr<const Value::Function> Value::AsFunction() const {
    if (kind != Kind::Function && kind != Kind::Null) Mismatch("a function");
    return std::static_pointer_cast<const Function>(heap);
}

void* Value::Record(const std::type_info& wanted) const {
    if (kind == Kind::Null) return nullptr;
    if (kind == Kind::Record) {
        const Type& type = *data.record.type;
        if (*type.id == wanted) return data.record.address;
        if (type.members) {
            for (const auto& [base, offset] : type.members().bases) {
                // A base need not start where the object does: with an offset of 16, the result
                // lies 16 bytes past the record's address.
                if (*base == wanted) return static_cast<char*>(data.record.address) + offset;
            }
        }
    }
    Mismatch(wanted);
}

void Value::Mismatch(std::string_view wanted) const {
    std::string found = kKindNames.at(static_cast<size_t>(kind));
    if (kind == Kind::Record) found = TypeName(*data.record.type->id);
    // A dead handle keeps the general name "an object", since typeid reads the live object to find
    // its dynamic class.
    if (kind == Kind::Handle && Handle()) found = TypeName(typeid(*Handle()));
    Fail("expected {} but found {}", wanted, found);
}

void Value::Mismatch(const std::type_info& wanted) const { Mismatch(TypeName(wanted)); }

Args::Args(std::initializer_list<Value> given) {
    if (!sparesGone && !spares.lists.empty()) {
        // Takes over a spare list for its capacity, so that the assignment below often needs no
        // allocation.
        values = std::move(spares.lists.back());
        spares.lists.pop_back();
    }
    values.assign(given);
}

Args::~Args() {
    if (values.capacity() == 0 || sparesGone) return;
    // Clearing releases whatever the values hold but keeps the capacity, which is all that a spare
    // list is for.
    values.clear();
    if (spares.lists.size() < kSpareLists) spares.lists.push_back(std::move(values));
}

Args Args::Of(Value::List values) {
    Args args;
    args.values = std::move(values);
    return args;
}

const Value& Args::operator[](int index) const {
    if (index < 0 || index >= Count()) Fail("there is no argument {} among {}", index, Count());
    return values[static_cast<size_t>(index)];
}

const Value& ArgumentAt(std::span<const Value> arguments, size_t index) {
    static const Value missing;
    return index < arguments.size() ? arguments[index] : missing;
}

void ThrowUnknownAsset(std::string_view kind, std::string_view name) { Fail("unknown {} \"{}\"", kind, name); }

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence free as the deleter. It returns null
    // on failure, and the raw name is used then.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view noise : {"reef::", "(anonymous namespace)::"}) {
        // Searches again after each removal, so "reef::Ref<reef::Tracked>" becomes "Ref<Tracked>".
        for (size_t at; (at = name.find(noise)) != name.npos;) name.erase(at, noise.size());
    }
    return name;
}

}  // namespace reef
