/*
 * Registers one record type under all the broadcast keys and reads `text` in one of two shapes.
 */
#include "player/records/marquee.h"

namespace reef {

[[maybe_unused]] static const bool kRegistered = [] {
    for (const std::string_view key : kLedKeys) Replies::Register(key, {"MsgLedData", &Replies::Share<MsgLedData>});
    return true;
}();

void MsgLedData::Describe(Keys<MsgLedData>& k) {
    REEF_OPTIONAL(action, scope, ts, gameId);
    k.Optional("params", REEF_FIELD(param_s));
    // `ts` must be read before this: empty, `text` is a list of entries; otherwise it is one
    // string.
    k.OnlyIf([](const MsgLedData& msg) { return msg.ts.empty(); });
    REEF_OPTIONAL(text);
    k.OnlyIf([](const MsgLedData& msg) { return !msg.ts.empty(); });
    k.Optional("text", REEF_FIELD(text_shuihu));
}

}  // namespace reef
