/*
 * Translates between message bodies and the values the game works with. Outgoing shots and hits
 * are packed as a battle mark, a command byte and big-endian fields. Incoming bodies are
 * unscrambled and inflated, then the mark decides between the binary decoders and JSON text. Both
 * ways end in a JSON object with a "cmd", so battle frames can be routed like other messages. A
 * bad battle frame costs only itself, while a bad body of another kind throws to the caller.
 */
#include "net/net_coder.h"

#include "engine/base/log.h"
#include "engine/io/big_endian.h"
#include "engine/io/compression.h"

namespace reef::NetCoder {
namespace {

// Two bytes of itemId and four of count.
constexpr size_t kRewardEntrySize = 6;

// A braced list is evaluated from left to right, so each decoder reads its fields in the order in which it names them.

Json DecodeFireResponse(BigEndianReader& in) {
    // The "cmd" is not in the frame; it is added here so that the result has a routing key.
    return Json::Object({{"cmd", "fire_response"},
                         {"bulletId", in.U8()},
                         {"weaponId", in.U16()},
                         {"reason", in.U8()},
                         {"gold", in.I64()},
                         {"totalGold", in.I64()}});
}

Json DecodeFireBroadCast(BigEndianReader& in) {
    return Json::Object({{"cmd", "fire_broadcast"},
                         {"seatId", in.U8()},
                         {"bulletId", in.U8()},
                         {"weaponId", in.U16()},
                         {"x", in.Float()},
                         {"y", in.Float()},
                         {"gold", in.I64()}});
}

Json DecodeRewards(BigEndianReader& in) {
    // For example, a count of 3 requires exactly 18 bytes to be left. The check also ensures that
    // the loop below ends on an entry's boundary.
    const size_t count = in.U8();
    // A count that does not match the bytes means a layout we do not know: drop the catch rather than pay wrong items.
    if (in.Left() != count * kRewardEntrySize) Fail("{} bytes are not {} reward entries", in.Left(), count);
    // Starts as an array, so a count of 0 gives an empty list and not a missing one.
    Json items = Json::Array();
    while (in.Left() > 0) items.Push(Json::Object({{"itemId", in.U16()}, {"count", in.I32()}}));
    return items;
}

Json DecodeCatchSuccess(BigEndianReader& in) {
    // The rewards must stay the last field, because DecodeRewards takes all remaining bytes as its
    // entries.
    return Json::Object({{"cmd", "catch_success"},
                         {"seatId", in.U8()},
                         {"bulletId", in.U8()},
                         {"weaponId", in.U16()},
                         {"fishId", in.U16()},
                         {"dirx", in.Float()},
                         {"diry", in.Float()},
                         {"items", DecodeRewards(in)}});
}

Json DecodeCatchFailed(BigEndianReader& in) {
    return Json::Object({{"cmd", "catch_failed"}, {"bulletId", in.U8()}, {"fishId", in.U16()}, {"reason", in.U8()}});
}

// Expects a body that starts with kBattleMark, which Decode has checked.
std::optional<Json> DecodeBattleFrame(std::string_view body) {
    BigEndianReader in(body.substr(kBattleMark.size()));
    try {
        const uint8_t command = in.U8();
        switch (command) {
            case CMD_FIRE_RESPONSE: return DecodeFireResponse(in);
            case CMD_FIRE_BROADCAST: return DecodeFireBroadCast(in);
            case CMD_CATCH_SUCCESS: return DecodeCatchSuccess(in);
            case CMD_CATCH_FAILED: return DecodeCatchFailed(in);
            default: Fail("there is no command {}", static_cast<int>(command));
        }
    } catch (const Error& error) {
        // Errors end here so that one malformed or unknown frame does not reach the caller as a
        // failure of the link. The log gets the size and the reason, not the content.
        Log::Warning("dropped a battle frame of {} bytes: {}", body.size(), error.what());
    }
    return std::nullopt;
}

}  // namespace

std::string EncodeFireVerify(const Shot& shot) {
    std::string body(kBattleMark);
    BigEndianWriter out(body);
    // The order of the calls is the wire layout. Here weaponId comes before the position and
    // bulletId is last, unlike in a catch, where bulletId precedes weaponId.
    out.U8(CMD_FIRE_VERIFY).U64(shot.userId).U64(shot.tableId).U8(shot.seatId);
    out.U16(shot.weaponId).Float(shot.x).Float(shot.y).U8(shot.bulletId);
    return body;
}

// Both catch commands share this layout and differ only in the command byte.
std::string EncodeCatchVerify(const Hit& hit, int type) {
    std::string body(kBattleMark);
    BigEndianWriter out(body);
    out.U8(type).U64(hit.userId).U64(hit.tableId).U8(hit.seatId);
    out.U8(hit.bulletId).U16(hit.weaponId).U16(hit.fishId).Float(hit.dirX).Float(hit.dirY);
    return body;
}

std::string EncodeCatchVerify2(const Hit& hit) { return EncodeCatchVerify(hit, CMD_CATCH_VERIFY2); }

std::optional<Json> Decode(const FrameCodec& codec, std::span<char> body) {
    // Must come before inflating, since the compressed stream is scrambled. It overwrites the
    // caller's buffer, so the same bytes cannot be passed in again.
    codec.XorCodeing(body);
    const std::string content = Inflate({body.data(), body.size()}, kMaxInflatedSize);
    // Tested before JSON, as a battle frame is binary and would fail as text.
    if (content.starts_with(kBattleMark)) return DecodeBattleFrame(content);

    // Not Parse: its error may quote the text, and message bodies stay out of the log.
    std::optional<Json> message = Json::TryParse(content);
    // Valid JSON is not enough: a bare number or an array has no "cmd" to route by, so it throws
    // as well.
    if (!message || !message->IsObject()) Fail("a body of {} bytes is not a JSON object", content.size());
    return message;
}

}  // namespace reef::NetCoder
