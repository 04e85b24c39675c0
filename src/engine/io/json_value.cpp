/*
 * Converts a Value to Json by its kind, recursing through lists and maps into newly built
 * containers and handing kinds without a JSON form to Mismatch.
 */
#include "engine/io/json_value.h"

namespace reef {

Json ToJson(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Null: return nullptr;
        case Value::Kind::Bool: return value.Bool();
        case Value::Kind::Int: return value.Long();
        case Value::Kind::Real: return value.Double();
        case Value::Kind::Text: return value.String();
        case Value::Kind::Record: return value.As<Json>();
        case Value::Kind::List: {
            Json array = Json::Array();
            for (const Value& item : value.Items()) array.Push(ToJson(item));
            return array;
        }
        case Value::Kind::Map: {
            Json object = Json::Object();
            // Keys become text, so two keys with the same text share one member, which holds the
            // later value.
            for (const auto& [key, item] : value.Entries()) object.Set(key.String(), ToJson(item));
            return object;
        }
        default: value.Mismatch("something that JSON can hold");
    }
}

}  // namespace reef
