/*
 * Wraps Nettle's digests, DES and Ed25519, and the kernel's random source, in functions that take
 * and return raw bytes as strings. Nettle works on bare pointers, so sizes of keys, blocks and
 * signatures are checked before it runs, and results are allocated at full size. Nothing is kept
 * between calls.
 */
#include "engine/io/crypto.h"

#include <cerrno>

#include <nettle/des.h>
#include <nettle/eddsa.h>
#include <nettle/md5.h>
#include <nettle/memops.h>
#include <nettle/sha2.h>
#include <sys/random.h>

#include "engine/base/error.h"
#include "engine/text/encoding.h"

namespace reef::Crypto {
namespace {

// An empty view may carry a null pointer, so a valid address goes with the length 0 instead.
const uint8_t* In(std::string_view bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.empty() ? "" : bytes.data());
}
uint8_t* Out(std::string& bytes) { return reinterpret_cast<uint8_t*>(bytes.data()); }

// The context type follows from the three functions passed in, so functions for different contexts
// do not compile together.
template <class Context>
std::string Digest(std::string_view bytes, size_t size, void (*init)(Context*),
                   void (*update)(Context*, size_t, const uint8_t*), void (*finish)(Context*, size_t, uint8_t*)) {
    Context context;
    init(&context);
    update(&context, bytes.size(), In(bytes));
    std::string digest(size, '\0');
    finish(&context, size, Out(digest));
    return digest;
}

std::string Des(std::string_view key, std::string_view bytes, decltype(des_encrypt) cipher) {
    if (key.size() != DES_KEY_SIZE) Fail("a DES key has {} bytes, not {}", DES_KEY_SIZE, key.size());
    // ECB handles each 8-byte block alone. 20 bytes fail with 4 left over, while empty input
    // passes and gives an empty result.
    if (bytes.size() % DES_BLOCK_SIZE != 0) Fail("DES needs whole blocks, not {} bytes", bytes.size());
    des_ctx context;
    des_set_key(&context, In(key));
    std::string result(bytes.size(), '\0');
    cipher(&context, bytes.size(), Out(result), In(bytes));
    return result;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(bytes, MD5_DIGEST_SIZE, md5_init, md5_update, md5_digest); }

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, SHA256_DIGEST_SIZE, sha256_init, sha256_update, sha256_digest);
}

std::string Md5Hex(std::string_view bytes) { return HexEncode(Md5(bytes)); }
std::string Sha256Hex(std::string_view bytes) { return HexEncode(Sha256(bytes)); }

std::string DesEcbEncrypt(std::string_view key, std::string_view bytes) { return Des(key, bytes, des_encrypt); }
std::string DesEcbDecrypt(std::string_view key, std::string_view bytes) { return Des(key, bytes, des_decrypt); }

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    for (size_t filled = 0; filled < count;) {
        // The call may give fewer bytes than asked for, or be interrupted by a signal with EINTR;
        // the loop then asks for the rest.
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0 && errno != EINTR) Fail("the system has no random source");
        if (got > 0) filled += got;
    }
    return bytes;
}

std::string NewUuid() {
    std::string bytes = RandomBytes(16);
    // The upper four bits become 4 and the lower ones stay random: 0xAB turns into 0x4B.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // the version
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the variant
    std::string text = HexEncode(bytes);
    // Each position counts the hyphens already inserted, so the order matters: 32 digits become
    // groups of 8, 4, 4, 4 and 12.
    for (const size_t at : {8, 13, 18, 23}) text.insert(at, "-");
    return text;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && memeql_sec(In(a), In(b), a.size());
}

Ed25519Keys Ed25519Generate() {
    const std::string privateKey = RandomBytes(ED25519_KEY_SIZE);
    return {privateKey, Ed25519PublicKey(privateKey)};
}

std::string Ed25519PublicKey(std::string_view privateKey) {
    if (privateKey.size() != ED25519_KEY_SIZE) Fail("an Ed25519 key has {} bytes", ED25519_KEY_SIZE);
    std::string publicKey(ED25519_KEY_SIZE, '\0');
    ed25519_sha512_public_key(Out(publicKey), In(privateKey));
    return publicKey;
}

std::string Ed25519Sign(std::string_view privateKey, std::string_view message) {
    // Signing needs the public key as well; deriving it here also rejects a private key of the
    // wrong size before Nettle reads it.
    const std::string publicKey = Ed25519PublicKey(privateKey);
    std::string signature(ED25519_SIGNATURE_SIZE, '\0');
    ed25519_sha512_sign(In(publicKey), In(privateKey), message.size(), In(message), Out(signature));
    return signature;
}

bool Ed25519Verify(std::string_view publicKey, std::string_view message, std::string_view signature) {
    // The size checks must come first: Nettle takes no lengths for the key and signature and would
    // read past the end of a short one.
    return publicKey.size() == ED25519_KEY_SIZE && signature.size() == ED25519_SIGNATURE_SIZE &&
           ed25519_sha512_verify(In(publicKey), message.size(), In(message), In(signature));
}

}  // namespace reef::Crypto
