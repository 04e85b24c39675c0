/*
 * Gives scripts access to C++ values and exposed names through metatables. Userdata that holds a
 * Value gets its members, calls, arithmetic and comparison from one shared metatable. An unknown
 * global goes to GetGlobal, which makes a scope table whose own look-ups go to GetStatic;
 * functions and scopes found this way are stored by Remember, so later uses skip C++. Arguments
 * arrive through Pull and PullFrom, results leave through Push, and exceptions become Lua errors
 * in Checked.
 */
#include "engine/base/error.h"
#include "engine/script/lua_state.h"

namespace reef {
namespace {

// Raises a Lua error when the first argument is not such a userdata, as when a method is called
// with "." in place of ":". The reference points into Lua's memory and holds while the userdata is
// on the stack.
Value& Self(lua_State* lua) { return *static_cast<Value*>(luaL_checkudata(lua, 1, kValueMetatable)); }

int Return(lua_State* lua, const Value& value) {
    Push(lua, value);
    return 1;
}

// Depends on the vector kinds standing together in Value::Kind, from Vec2 to Color.
bool IsVector(const Value& value) {
    return value.GetKind() >= Value::Kind::Vec2 && value.GetKind() <= Value::Kind::Color;
}

// The null check comes first because a script may keep a userdata longer than the object it refers
// to.
Described DescribedSelf(lua_State* lua) {
    if (Self(lua).IsNull()) ThrowDeadRef();
    const Described self = Described::Of(Self(lua));
    if (!self.type) Self(lua).Mismatch("something with described members");
    return self;
}

// The method's name is the closure's upvalue and index 1 is the object, so obj:Move(1, 2) passes
// on the values 1 and 2.
int CallMethod(lua_State* lua) {
    const Value::List arguments = PullFrom(lua, 2);
    return Return(lua, DescribedSelf(lua).Call(lua_tostring(lua, lua_upvalueindex(1)), arguments));
}

int GetMember(lua_State* lua) {
    const std::string_view name = luaL_checkstring(lua, 2);
    if (IsVector(Self(lua))) {
        // Both spellings share the four components: "g" is found at 5, and 5 % 4 gives component
        // 1, the same as "y". The length test refuses "xy", which the search would find at 0.
        const size_t axis = std::string_view("xyzwrgba").find(name);
        if (name.size() != 1 || axis == name.npos) Fail("a vector has no \"{}\"", name);
        return Return(lua, Self(lua).Components()[static_cast<int>(axis % 4)]);
    }
    const Described self = DescribedSelf(lua);
    // A field wins over a method of the same name, and a name that is neither is left to Get as
    // well.
    if (self.type->FindField(name) || !self.type->FindMethod(name)) return Return(lua, self.Get(name));
    // The name is on top of the stack here and becomes the upvalue that CallMethod reads.
    lua_pushcclosure(lua, Checked<CallMethod>, 1);
    return 1;
}

int SetMember(lua_State* lua) {
    DescribedSelf(lua).Set(luaL_checkstring(lua, 2), Pull(lua, 3));
    return 0;
}

int CallFunction(lua_State* lua) { return Return(lua, (*Self(lua).AsFunction())(PullFrom(lua, 2))); }

// Assigning an empty Value releases what was held but leaves a valid object, so another finaliser
// that still reaches this userdata finds null.
int Collect(lua_State* lua) {
    Self(lua) = Value();
    return 0;
}

// Lua asks this only for two different userdata. Vectors are compared by their four components
// without regard to kind; records must share a type first.
int Equal(lua_State* lua) {
    const Value a = Pull(lua, 1), b = Pull(lua, 2);
    if (IsVector(a) && IsVector(b)) return Return(lua, a.Components() == b.Components());
    const Type* type = a.RecordType();
    return Return(lua, type && type == b.RecordType() && a.Record(*type->id) == b.Record(*type->id));
}

int ToText(lua_State* lua) {
    const Value& self = Self(lua);
    if (!IsVector(self)) return Return(lua, Described::Of(self).type ? Described::Of(self).type->name : "value");
    const Vec4 v = self.Components();
    return Return(lua, fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w));
}

// A number is spread over all four components, so Vec3(1, 2, 3) * 2 multiplies by (2, 2, 2, 2) and
// gives Vec3(2, 4, 6). Taking the larger kind as the result needs the number kinds to come before
// the vector kinds in Value::Kind. Either operand may be the number.
template <class Operation>
int Combine(lua_State* lua) {
    const Value a = Pull(lua, 1), b = Pull(lua, 2);
    const auto spread = [](const Value& value) { return IsVector(value) ? value.Components() : Vec4(value.Float()); };
    return Return(lua, Value::OfVector(std::max(a.GetKind(), b.GetKind()), Operation()(spread(a), spread(b))));
}

template <Value::Kind kKind>
int MakeVector(lua_State* lua) {
    Vec4 v;
    for (int axis = 0; axis < 4; ++axis) {
        // Missing components are 0, but 1 for a colour, so Color(1, 0, 0) has an alpha of 1.
        v[axis] = static_cast<float>(luaL_optnumber(lua, axis + 1, kKind == Value::Kind::Color ? 1 : 0));
    }
    return Return(lua, Value::OfVector(kKind, v));
}

int IsAlive(lua_State* lua) { return Return(lua, !Pull(lua, 1).IsNull()); }

const Class& Scope(lua_State* lua) { return *static_cast<const Class*>(lua_touserdata(lua, lua_upvalueindex(1))); }

// Static functions are called with ".", so the arguments start at index 1; the scope and the name
// are upvalues.
int CallStatic(lua_State* lua) {
    const Value::List arguments = PullFrom(lua, 1);
    return Return(lua, Described{&Scope(lua)}.Call(lua_tostring(lua, lua_upvalueindex(2)), arguments));
}

int SetStatic(lua_State* lua) {
    Described{&Scope(lua)}.Set(luaL_checkstring(lua, 2), Pull(lua, 3));
    return 0;
}

void PushScope(lua_State* lua, const Class& scope);

/// Stores the value on top in the table being indexed, so that the next look-up is a plain one.
int Remember(lua_State* lua) {
    lua_pushvalue(lua, 2);
    lua_pushvalue(lua, -2);
    // The raw write goes past __newindex, which on a scope table would call SetStatic.
    lua_rawset(lua, 1);
    return 1;
}

// Tries a field, then a method, then a nested name: "B" looked up in scope "A" searches for "A.B".
// Field values are returned without being remembered, because they may change and because an
// assignment reaches SetStatic only while the key is absent from the table.
int GetStatic(lua_State* lua) {
    const Class& scope = Scope(lua);
    const std::string_view name = luaL_checkstring(lua, 2);
    if (scope.FindField(name)) return Return(lua, Described{&scope}.Get(name));
    if (scope.FindMethod(name)) {
        PushStaticFunction(lua, scope, name);
    } else if (const Class* inner = Classes::FindNamespace(fmt::format("{}.{}", scope.name, name))) {
        PushScope(lua, *inner);
    } else {
        return Return(lua, Described{&scope}.Get(name));
    }
    return Remember(lua);
}

void PushScope(lua_State* lua, const Class& scope) {
    static constexpr luaL_Reg kAccess[] = {{"__index", Checked<GetStatic>}, {"__newindex", Checked<SetStatic>}, {}};
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushlightuserdata(lua, const_cast<Class*>(&scope));
    luaL_setfuncs(lua, kAccess, 1);
    lua_setmetatable(lua, -2);
}

// A misspelt global raises an error here instead of reading as nil. A script that wants to test
// for a global can use rawget.
int GetGlobal(lua_State* lua) {
    const char* name = luaL_checkstring(lua, 2);
    const Class* scope = Classes::FindNamespace(name);
    if (!scope) Fail("unknown name \"{}\"", name);
    PushScope(lua, *scope);
    return Remember(lua);
}

}  // namespace

// The scope is held by address and must outlive the interpreter. The name is copied by length,
// since a string_view need not end in a zero.
void PushStaticFunction(lua_State* lua, const Class& scope, std::string_view name) {
    lua_pushlightuserdata(lua, const_cast<Class*>(&scope));
    lua_pushlstring(lua, name.data(), name.size());
    lua_pushcclosure(lua, Checked<CallStatic>, 2);
}

void OpenMembers(lua_State* lua) {
    static constexpr luaL_Reg kValueMethods[] = {
        {"__index", Checked<GetMember>},
        {"__newindex", Checked<SetMember>},
        {"__call", Checked<CallFunction>},
        {"__gc", Checked<Collect>},
        {"__eq", Checked<Equal>},
        {"__tostring", Checked<ToText>},
        {"__add", Checked<Combine<std::plus<>>>},
        {"__sub", Checked<Combine<std::minus<>>>},
        {"__mul", Checked<Combine<std::multiplies<>>>},
        {"__div", Checked<Combine<std::divides<>>>},
        {},
    };
    luaL_newmetatable(lua, kValueMetatable);
    luaL_setfuncs(lua, kValueMethods, 0);
    // getmetatable then gives scripts false and setmetatable fails, so they cannot change the
    // metatable that all these values share.
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");

    lua_newtable(lua);
    lua_newtable(lua);
    // Weak values let an object's userdata be collected once no script holds it; the next push
    // makes a new one.
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    lua_setfield(lua, LUA_REGISTRYINDEX, kObjectCache);

    static constexpr luaL_Reg kGlobals[] = {
        {"Vec2", Checked<MakeVector<Value::Kind::Vec2>>},
        {"Vec3", Checked<MakeVector<Value::Kind::Vec3>>},
        {"Vec4", Checked<MakeVector<Value::Kind::Vec4>>},
        {"Color", Checked<MakeVector<Value::Kind::Color>>},
        {"IsAlive", Checked<IsAlive>},
        {},
    };
    lua_pushglobaltable(lua);
    luaL_setfuncs(lua, kGlobals, 0);
    lua_newtable(lua);
    lua_pushcfunction(lua, Checked<GetGlobal>);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_pop(lua, 2);
}

}  // namespace reef
