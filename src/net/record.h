#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/shared.h"
#include "net/keys.h"

namespace reef {

/// The base of the records that whole messages are read into. A record has one of:
///   - `static void Describe(Keys<MsgX>& k)`, whose keys are read from the message's "result";
///   - `static MsgX Read(const Json& message)`, written by hand (a Describe beside it then serves scripts only);
///   - neither, when the key alone is the message.
struct MsgBase {
    /// An absent key gives the fallback. A null gives it too in `Int` and `Bool`, is empty in `String` and is an error
    /// elsewhere.
    static int Int(const Json& object, std::string_view key, int fallback = 0);
    static int64_t Long(const Json& object, std::string_view key, int64_t fallback = 0);
    static float Float(const Json& object, std::string_view key, float fallback = 0);
    static double Double(const Json& object, std::string_view key, double fallback = 0);
    static bool Bool(const Json& object, std::string_view key, bool fallback = false);
    static std::string String(const Json& object, std::string_view key, std::string_view fallback = {});

    /// A new record of the class that serves the routing key; null when none does. Throws when it cannot be read.
    static Value Convert(std::string_view key, const Json& message);
};

/// Reads a whole message into a record. For an element inside one, use ReadValue.
template <class T>
T ReadMessage([[maybe_unused]] const Json& message) {
    if constexpr (detail::HandRead<T>) {
        return T::Read(message);
    } else {
        T record{};
        if constexpr (requires { &T::Describe; }) Keys<T>::Get().FillFromMessage(&record, message);
        return record;
    }
}

/// Which record class serves which routing key. Records join with REEF_REPLY.
namespace Replies {

struct RecordClass {
    std::string_view name;
    Value (*read)(const Json& message);
};

/// Every routing key that has a record, sorted.
std::vector<std::string_view> AllKeys();
const RecordClass* FindByKey(std::string_view key);
/// For scripts that build a record themselves.
const RecordClass* FindByName(std::string_view name);

/// Throws for a key that another class already serves. An empty key registers the name alone.
bool Register(std::string_view key, RecordClass record);

template <std::derived_from<MsgBase> T>
Value Share(const Json& message) {
    return Convert<std::shared_ptr<T>>::To(std::make_shared<T>(ReadMessage<T>(message)));
}

}  // namespace Replies
}  // namespace reef

/// Makes a record the one for a routing key. One line for each key, in the record's .cpp file.
#define REEF_REPLY(key, Record)                              \
    [[maybe_unused]] static const bool REEF_UNIQUE(kReply) = \
        ::reef::Replies::Register(key, {#Record, &::reef::Replies::Share<Record>})

/// For a record that no key leads to but that scripts build from a message.
#define REEF_RECORD(Record) REEF_REPLY("", Record)
