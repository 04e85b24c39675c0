/*
 * Builds typed lists from JSON arrays and registers them, with the header's single-value readers,
 * by name.
 */
#include "core/components/json_utility.h"

#include "engine/base/members.h"
#include "engine/text/strings.h"

namespace reef::JsonUtility {

template <class T>
std::vector<T> ToList(const Json& array) {
    std::vector<T> list;
    if (!array.IsArray()) return list;
    for (const Json& element : array.Elements()) {
        // Chosen at compile time: a type other than int and int64_t lands in the last branch and
        // must be constructible from the text.
        if constexpr (std::is_same_v<T, int>) {
            list.push_back(Strings::ParseInt(element.AsString()));
        } else if constexpr (std::is_same_v<T, int64_t>) {
            list.push_back(Strings::ParseLong(element.AsString()));
        } else {
            list.push_back(element.AsString());
        }
    }
    return list;
}

// The template's body is visible only in this source, so a list type used elsewhere needs its
// instantiation here or it will not link.
template std::vector<int> ToList(const Json&);
template std::vector<int64_t> ToList(const Json&);
template std::vector<std::string> ToList(const Json&);

REEF_EXPOSE(JsonUtility, s) {
    s.Function("ToString", &ToString);
    s.Function("ToBool", &ToBool);
    s.Function("ToInt", &ToInt);
    s.Function("ToLong", &ToLong);
    s.Function("ToFloat", &ToFloat);
    s.Function("ToDouble", &ToDouble);
    s.Function("ToIntList", &ToList<int>);
    s.Function("ToLongList", &ToList<int64_t>);
    s.Function("ToStringList", &ToList<std::string>);
}

}  // namespace reef::JsonUtility
