/*
 * Carries values between C++ and Lua. Push makes native Lua values of plain kinds, lists, maps and
 * Json, and userdata of objects, vectors and other records. PullAt goes the other way: it copies
 * plain tables, and keeps functions, coroutines and tables with a metatable by reference in a
 * Pinned, which holds a place in Lua's registry. A Pinned knows its interpreter only weakly, so
 * C++ may keep one after the LuaHost is gone.
 */
#include "engine/base/error.h"
#include "engine/io/json.h"
#include "engine/script/lua_state.h"

namespace reef {
namespace {

// The outermost table has depth 0, so one at depth 33 is refused. This also ends the copying of a
// table that contains itself.
constexpr int kMaxTableDepth = 32;

/// Keeps a Lua value from the collector for as long as C++ holds it.
class Pinned {
public:
    // The address is what LuaState::wrappers uses as a key, and the registry reference keeps it
    // from being reused while this exists. The state must already be owned by a shared_ptr, or the
    // weak reference is empty.
    Pinned(lua_State* lua, int index) : state(LuaState::Of(lua).weak_from_this()), address(lua_topointer(lua, index)) {
        lua_pushvalue(lua, index);
        reference = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    // A copy would give up the same registry reference twice.
    Pinned(const Pinned&) = delete;
    ~Pinned() {
        const auto alive = state.lock();
        // The registry went with the interpreter, so there is nothing left to release.
        if (!alive) return;
        luaL_unref(alive->lua, LUA_REGISTRYINDEX, reference);
        const auto wrapper = alive->wrappers.find(address);
        // The entry goes only when its wrapper has expired, so a live wrapper at that address
        // stays registered.
        if (wrapper != alive->wrappers.end() && wrapper->second.expired()) alive->wrappers.erase(wrapper);
    }

    void PushOn(lua_State* lua) const {
        // The reference is an index into one interpreter's registry and would name some other
        // value in another. An interpreter that is gone fails this test too.
        if (state.lock().get() != &LuaState::Of(lua)) Fail("a script's object cannot pass to another script");
        lua_rawgeti(lua, LUA_REGISTRYINDEX, reference);
    }

    Value Call(std::span<const Value> arguments) const {
        // The local owner keeps the interpreter alive until the call returns, even if the function
        // causes its LuaHost to be destroyed.
        const auto alive = state.lock();
        if (!alive) return {};
        Invocation invocation{*this, arguments};
        // The callback points at the local invocation, which works because Protected does not keep
        // it.
        return alive->Protected({&invocation, &Invocation::Run});
    }

private:
    /// Unlike a closure it needs no allocation, and some calls are made every frame.
    struct Invocation {
        const Pinned& function;
        std::span<const Value> arguments;

        void Run(lua_State* lua) {
            function.PushOn(lua);
            for (const Value& argument : arguments) Push(lua, argument);
            lua_call(lua, static_cast<int>(arguments.size()), 1);
        }
    };

    std::weak_ptr<LuaState> state;
    const void* address;
    int reference;
};

// Lua owns the memory and Collect releases the contents. The Value is built before the metatable
// is set, so the finaliser cannot meet raw memory.
void PushUserdata(lua_State* lua, const Value& value) {
    new (lua_newuserdatauv(lua, sizeof(Value), 0)) Value(value);
    luaL_setmetatable(lua, kValueMetatable);
}

// Gives the same userdata for the same object while a script holds it, so it compares equal and
// finds its entry as a table key.
void PushObject(lua_State* lua, const Value& value) {
    const Life life = value.Handle()->Lifetime();
    // The generation fills the high half and the slot the low half: generation 2 and slot 5 give 2
    // * 4294967296 + 5 = 8589934597. A later object in the same slot with another generation
    // therefore misses the old entry.
    const auto key = static_cast<lua_Integer>(uint64_t{life.generation} << 32 | life.slot);
    lua_getfield(lua, LUA_REGISTRYINDEX, kObjectCache);
    if (lua_rawgeti(lua, -1, key) == LUA_TNIL) {
        lua_pop(lua, 1);
        PushUserdata(lua, value);
        lua_pushvalue(lua, -1);
        lua_rawseti(lua, -3, key);
    }
    // Drops the cache table from beneath the userdata, so that just one value is left, as Push's
    // callers expect.
    lua_remove(lua, -2);
}

// Unpacks one level; the members stay Json and are unpacked in turn when Push reaches them through
// PushRecord.
Value Unpacked(const Json& json) {
    switch (json.GetKind()) {
        case Json::Kind::Null: return {};
        case Json::Kind::Bool: return json.AsBool();
        case Json::Kind::Integer: return json.AsLong();
        case Json::Kind::Real: return json.AsDouble();
        case Json::Kind::String: return json.AsString();
        case Json::Kind::Array: return json.Elements();
        case Json::Kind::Object: break;
    }
    Value::Map entries;
    for (const auto& [key, member] : json.Members()) entries.emplace_back(key, member);
    return Value::OfMap(std::move(entries));
}

void PushRecord(lua_State* lua, const Value& value) {
    const std::type_info& type = *value.RecordType()->id;
    if (type == typeid(Json)) return Push(lua, Unpacked(value.As<Json>()));
    if (type == typeid(Pinned)) return value.As<Pinned>().PushOn(lua);
    PushUserdata(lua, value);
}

// Pulling the same function again while its wrapper is in use gives the same wrapper, so a
// callback can be recognised later. The map holds it weakly and does not keep the function alive.
Value PullFunction(lua_State* lua, int index) {
    auto& wrappers = LuaState::Of(lua).wrappers;
    const void* address = lua_topointer(lua, index);
    auto wrapper = wrappers[address].lock();
    if (!wrapper) {
        wrapper =
            std::make_shared<Value::Function>([pinned = std::make_shared<Pinned>(lua, index)](
                                                  std::span<const Value> values) { return pinned->Call(values); });
        wrappers[address] = wrapper;
    }
    return Value::OfFunction(wrapper);
}

Value PullAt(lua_State* lua, int index, int depth);

Value PullTable(lua_State* lua, int index, int depth) {
    // An instance of a script's class passes through C++ as itself; a plain table is copied.
    if (lua_getmetatable(lua, index)) {
        lua_pop(lua, 1);
        return std::make_shared<Pinned>(lua, index);
    }
    if (depth > kMaxTableDepth) Fail("a table is nested too deeply");
    luaL_checkstack(lua, 4, nullptr);
    Value::Map entries;
    const auto length = static_cast<int64_t>(lua_rawlen(lua, index));
    bool isList = true;
    // lua_next needs the previous key unchanged on the stack, so each round pops just the value.
    // PullAt reads a key according to its own type and never converts it in place.
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
        const Value key = PullAt(lua, -2, depth + 1);
        // {10, 20, 30} has length 3 and keys 1 to 3, so it is a list; {10, x = 20} has the key "x"
        // and becomes a map.
        isList = isList && key.GetKind() == Value::Kind::Int && key.Long() >= 1 && key.Long() <= length;
        entries.emplace_back(key, PullAt(lua, -1, depth + 1));
    }
    // An empty table is an empty list: only its reader knows whether it stands for an object (see Json::ScriptTables).
    if (!isList) return Value::OfMap(std::move(entries));
    Value::List items(static_cast<size_t>(length));
    // Lua counts from 1, so key 3 goes to place 2. A place without a key keeps its null.
    for (auto& [key, item] : entries) items[static_cast<size_t>(key.Long() - 1)] = std::move(item);
    return Value::OfList(std::move(items));
}

Value PullAt(lua_State* lua, int index, int depth) {
    // A negative index would point elsewhere as soon as PullTable pushes something.
    index = lua_absindex(lua, index);
    switch (lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER:
            return lua_isinteger(lua, index) ? Value(lua_tointeger(lua, index)) : Value(lua_tonumber(lua, index));
        // Passing the length keeps zero bytes inside the string.
        case LUA_TSTRING: return std::string_view(lua_tostring(lua, index), lua_rawlen(lua, index));
        case LUA_TTABLE: return PullTable(lua, index, depth);
        case LUA_TFUNCTION: return PullFunction(lua, index);
        case LUA_TUSERDATA: return *static_cast<Value*>(luaL_checkudata(lua, index, kValueMetatable));
        default: return std::make_shared<Pinned>(lua, index);
    }
}

}  // namespace

void Push(lua_State* lua, const Value& value) {
    // Each nested list or map leaves values on the stack while its items are pushed, so each level
    // asks for room of its own.
    luaL_checkstack(lua, 4, nullptr);
    // Null is tested before the kind, so a handle without an object arrives as nil and never
    // reaches PushObject.
    switch (value.IsNull() ? Value::Kind::Null : value.GetKind()) {
        case Value::Kind::Null: return lua_pushnil(lua);
        case Value::Kind::Bool: return lua_pushboolean(lua, value.Bool());
        case Value::Kind::Int: return lua_pushinteger(lua, value.Long());
        case Value::Kind::Real: return lua_pushnumber(lua, value.Double());
        case Value::Kind::Text: lua_pushlstring(lua, value.String().data(), value.String().size()); return;
        case Value::Kind::Handle: return PushObject(lua, value);
        case Value::Kind::Record: return PushRecord(lua, value);
        case Value::Kind::List:
            lua_createtable(lua, static_cast<int>(value.Items().size()), 0);
            // The increment comes before use, so the first item lands at 1. A null item leaves a
            // hole.
            for (lua_Integer index = 0; const Value& item : value.Items()) {
                Push(lua, item);
                lua_rawseti(lua, -2, ++index);
            }
            return;
        case Value::Kind::Map:
            lua_newtable(lua);
            for (const auto& [key, item] : value.Entries()) {
                Push(lua, key);
                Push(lua, item);
                lua_rawset(lua, -3);
            }
            return;
        default: return PushUserdata(lua, value);
    }
}

Value Pull(lua_State* lua, int index) { return PullAt(lua, index, 0); }

// Nil arguments keep their places as nulls, and a start beyond the top gives an empty list.
Value::List PullFrom(lua_State* lua, int first) {
    Value::List values;
    for (int index = first; index <= lua_gettop(lua); ++index) values.push_back(Pull(lua, index));
    return values;
}

}  // namespace reef
