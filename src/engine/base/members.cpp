/*
 * Keeps the registry of described classes and reads, writes and calls their members by name.
 * Classes::Add makes an entry, which is then given its own members and, through Inherit, those of
 * its bases. Described pairs an entry with an object's address and passes Get, Set and Call on to
 * FieldInfo and MethodInfo, which shift that address to the part of the object that holds the
 * member. Namespaces are registered as functions and described when they are first looked up.
 */
#include "engine/base/members.h"

#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/error.h"

namespace reef {
namespace {

struct Namespace {
    Class members;
    std::vector<void (*)(Statics&)> unread;  // described on first use, which keeps the launch short
};

struct Registry {
    // A deque, because adding to its end leaves the earlier elements in place, and both maps keep
    // pointers to them.
    std::deque<Class> classes;
    std::map<std::string, const Class*, std::less<>> byName;
    std::unordered_map<std::type_index, const Class*> byId;
    std::map<std::string, Namespace, std::less<>> namespaces;
};

Registry& TheRegistry() {
    // Made on first use, so that it exists even for calls during static initialization, and never
    // destroyed, so that pointers into it hold to the end.
    static Registry& registry = *new Registry;
    return registry;
}

// Null stays null instead of turning into a small invalid address.
void* Shifted(void* self, ptrdiff_t offset) { return self ? static_cast<char*>(self) + offset : nullptr; }

const FieldInfo& FieldOf(const Class* type, std::string_view name) {
    const FieldInfo* field = type ? type->FindField(name) : nullptr;
    if (!field) Fail("{} has no field \"{}\"", type ? type->name : "the value", name);
    return *field;
}

}  // namespace

Value MethodInfo::Call(void* self, std::span<const Value> arguments) const {
    return thunk(code, Shifted(self, selfOffset), arguments);
}

Value FieldInfo::Get(void* self) const {
    // A getter goes before stored data. A field with a fixed `address` ignores `self`; others lie
    // at `offset` within it.
    return getter.thunk ? getter.Call(self, {}) : type->load(address ? address : Shifted(self, offset));
}

void FieldInfo::Set(void* self, const Value& value) const {
    if (readOnly) Fail("\"{}\" cannot be set", name);
    if (setter.thunk) {
        setter.Call(self, {&value, 1});
    } else {
        type->store(address ? address : Shifted(self, offset), value);
    }
}

// Both searches run backwards, so that a class's own member hides its base's.
const FieldInfo* Class::FindField(std::string_view field) const {
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        if (it->name == field) return &*it;
    }
    return nullptr;
}

const MethodInfo* Class::FindMethod(std::string_view method, int arity) const {
    const MethodInfo* any = nullptr;
    for (auto it = methods.rbegin(); it != methods.rend(); ++it) {
        if (it->name != method) continue;
        // A match in name and arity ends the search. Otherwise the name alone is enough, and null
        // means that no method has it.
        if (it->arity == arity) return &*it;
        any = &*it;
    }
    return any;
}

FieldInfo& Class::AddField(std::string_view field, const Type& type, ptrdiff_t offset) {
    return fields.emplace_back(FieldInfo{.name = field, .type = &type, .offset = offset});
}

// Copies the base's members as they are now, so the base must be complete. Call it before adding
// the class's own members, since the later ones win a search.
void Class::Inherit(const Class& base, ptrdiff_t offset) {
    bases.emplace_back(base.id, offset);
    // Offsets add up: a base at 16 whose own base lies at 8 within it records that one at 24, so a
    // single shift reaches it.
    for (const auto& [further, within] : base.bases) bases.emplace_back(further, offset + within);
    for (FieldInfo field : base.fields) {
        field.offset += offset;
        field.getter.selfOffset += offset;
        field.setter.selfOffset += offset;
        fields.push_back(field);
    }
    for (MethodInfo method : base.methods) {
        method.selfOffset += offset;
        methods.push_back(method);
    }
}

Class& Classes::Add(const std::type_info& id) {
    Registry& registry = TheRegistry();
    Class& type = registry.classes.emplace_back();
    type.name = TypeName(id);
    type.id = &id;
    // The first class of a name keeps it; a later one with the same name is found only by its id.
    registry.byName.emplace(type.name, &type);
    registry.byId.emplace(id, &type);
    return type;
}

const Class* Classes::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const Class* Classes::Find(const std::type_info& id) {
    const auto found = TheRegistry().byId.find(id);
    return found == TheRegistry().byId.end() ? nullptr : found->second;
}

const Class* Classes::FindNamespace(std::string_view name) {
    const auto found = TheRegistry().namespaces.find(name);
    if (found == TheRegistry().namespaces.end()) return nullptr;
    Statics statics(found->second.members);
    // The list is emptied before the loop, so a describe function that looks up this same
    // namespace does not start the others again. Functions registered afterwards run at the next
    // lookup.
    for (const auto describe : std::exchange(found->second.unread, {})) describe(statics);
    return &found->second.members;
}

bool Statics::Register(std::string_view name, void (*describe)(Statics&)) {
    Namespace& scope = TheRegistry().namespaces[std::string(name)];
    scope.members.name = name;
    scope.unread.push_back(describe);
    return true;
}

Described Described::Of(Tracked& object) {
    const Class* type = Classes::Find(typeid(object));
    // typeid gives the object's actual class, and the cast to void* the start of the whole object,
    // from which that class's offsets count; the Tracked part may lie elsewhere in it. An
    // undescribed class gives null for both.
    return {type, type ? dynamic_cast<void*>(&object) : nullptr};
}

Described Described::Of(const Value& value) {
    if (value.GetKind() == Value::Kind::Handle && value.Handle()) return Of(*value.Handle());
    const Type* type = value.RecordType();
    if (!type || !type->members) return {};
    return {&type->members(), value.Record(*type->id)};
}

Value Described::Get(std::string_view field) const { return FieldOf(type, field).Get(self); }

void Described::Set(std::string_view field, const Value& value) const { FieldOf(type, field).Set(self, value); }

Value Described::Call(std::string_view method, std::span<const Value> arguments) const {
    const MethodInfo* found = type ? type->FindMethod(method, static_cast<int>(arguments.size())) : nullptr;
    if (!found) Fail("{} has no method \"{}\"", type ? type->name : "the value", method);
    return found->Call(self, arguments);
}

}  // namespace reef
