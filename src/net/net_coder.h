#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/io/frame_codec.h"
#include "engine/io/json.h"
#include "net/battle_frames.h"

/// What the bodies of frames hold. FrameCodec puts the header before a body and scrambles it.
namespace reef::NetCoder {

inline constexpr size_t kMaxInflatedSize = 65536;

std::string EncodeFireVerify(const Shot& shot);
std::string EncodeCatchVerify(const Hit& hit, int type = CMD_CATCH_VERIFY);
std::string EncodeCatchVerify2(const Hit& hit);

/// Unscrambles (in place), inflates and parses one body from the server. A battle frame becomes a JSON object like any
/// other message; one that is malformed or of a type that servers do not send yields nothing. Throws when the body is
/// no zlib stream or its text no JSON object: the link cannot be trusted after that.
std::optional<Json> Decode(const FrameCodec& codec, std::span<char> body);

}  // namespace reef::NetCoder
