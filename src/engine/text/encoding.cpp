/*
 * Turns bytes into hexadecimal, Base64 and percent-escaped text and back. The hexadecimal and
 * Base64 readers share one routine that drives nettle's init, update and final steps, and
 * UrlDecode in turn reads its escapes through HexDecode.
 */
#include "engine/text/encoding.h"

#include <nettle/base16.h>
#include <nettle/base64.h>

#include "engine/base/error.h"

namespace reef {
namespace {

const uint8_t* In(std::string_view bytes) { return reinterpret_cast<const uint8_t*>(bytes.data()); }
uint8_t* Out(std::string& bytes) { return reinterpret_cast<uint8_t*>(bytes.data()); }

template <class Context>
std::string Decode(std::string_view text, std::string_view name, void (*init)(Context*),
                   int (*update)(Context*, size_t*, uint8_t*, size_t, const char*), int (*finish)(Context*)) {
    Context context;
    init(&context);
    // Neither codec yields more bytes than it reads characters, so the text's length is room
    // enough; the surplus is cut off once the real size is known.
    std::string bytes(text.size(), '\0');
    size_t size = 0;
    // The update step refuses foreign characters, and the final step refuses a text that stops
    // midway, such as the three hexadecimal digits "abc".
    if (!update(&context, &size, Out(bytes), text.size(), text.data()) || !finish(&context)) {
        Fail("malformed {} text", name);
    }
    bytes.resize(size);
    return bytes;
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

}  // namespace

std::string HexEncode(std::string_view bytes) {
    std::string text(BASE16_ENCODE_LENGTH(bytes.size()), '\0');
    base16_encode_update(text.data(), bytes.size(), In(bytes));
    return text;
}

std::string HexDecode(std::string_view text) {
    return Decode(text, "hexadecimal", base16_decode_init, base16_decode_update, base16_decode_final);
}

std::string Base64Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), In(bytes));
    return text;
}

std::string Base64Decode(std::string_view text) {
    return Decode(text, "Base64", base64_decode_init, base64_decode_update, base64_decode_final);
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Without the cast a byte above 0x7F could be a negative char and print with a sign; "é"
        // becomes "%C3%A9".
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        // At the end of the text substr yields fewer than two characters: "%4" fails inside
        // HexDecode, while a lone "%" decodes to nothing and is caught by the next check.
        const std::string byte = HexDecode(text.substr(at + 1, 2));
        if (byte.empty()) Fail("malformed URL escape");
        decoded += byte;
        at += 2;
    }
    return decoded;
}

}  // namespace reef
