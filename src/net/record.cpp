/*
 * Keeps the record classes in two tables, by routing key and by class name, and turns messages
 * into records through them. REEF_REPLY calls Register while statics are initialized; later
 * Convert looks up the key and runs the reader stored with it. The other MsgBase functions read
 * single members with a fallback.
 */
#include "net/record.h"

#include <algorithm>
#include <unordered_map>

namespace reef {
namespace Replies {
namespace {

using Table = std::unordered_map<std::string_view, RecordClass>;

Table& ByKey() {
    static Table table;
    return table;
}

Table& ByName() {
    static Table table;
    return table;
}

const RecordClass* Find(const Table& table, std::string_view text) {
    const auto found = table.find(text);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

bool Register(std::string_view key, RecordClass record) {
    // A class that serves several keys comes here once for each; emplace keeps the first entry and
    // ignores the rest.
    ByName().emplace(record.name, record);
    if (key.empty()) return true;
    // For a taken key, emplace returns the entry already there, so the check compares the earlier
    // class with the new one. The same class twice passes.
    const RecordClass& held = ByKey().emplace(key, record).first->second;
    if (held.name != record.name) Fail("the reply \"{}\" is claimed by both {} and {}", key, held.name, record.name);
    return true;
}

std::vector<std::string_view> AllKeys() {
    std::vector<std::string_view> keys;
    for (const auto& entry : ByKey()) keys.push_back(entry.first);
    // The hash table has no order of its own.
    std::sort(keys.begin(), keys.end());
    return keys;
}

const RecordClass* FindByKey(std::string_view key) { return Find(ByKey(), key); }
const RecordClass* FindByName(std::string_view name) { return Find(ByName(), name); }

}  // namespace Replies

int MsgBase::Int(const Json& object, std::string_view key, int fallback) { return object.Int(key, fallback); }
int64_t MsgBase::Long(const Json& object, std::string_view key, int64_t fallback) { return object.Long(key, fallback); }
float MsgBase::Float(const Json& object, std::string_view key, float fallback) { return object.Float(key, fallback); }
double MsgBase::Double(const Json& object, std::string_view key, double fallback) {
    return object.Double(key, fallback);
}
bool MsgBase::Bool(const Json& object, std::string_view key, bool fallback) {
    const std::optional<Json> value = object.Find(key);
    return value && value->IsNull() ? fallback : object.Bool(key, fallback);
}

std::string MsgBase::String(const Json& object, std::string_view key, std::string_view fallback) {
    return object.String(key, fallback);
}

Value MsgBase::Convert(std::string_view key, const Json& message) {
    const Replies::RecordClass* record = Replies::FindByKey(key);
    return record ? record->read(message) : Value();
}

}  // namespace reef
