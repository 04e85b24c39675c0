#pragma once

#include <string>
#include <string_view>

/// Digests, ciphers and signatures over raw bytes. Callable from any thread.
namespace reef::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
/// In lower-case hexadecimal.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

/// DES in ECB mode without padding: the key has 8 bytes and the data a multiple of 8, or they throw.
std::string DesEcbEncrypt(std::string_view key, std::string_view bytes);
std::string DesEcbDecrypt(std::string_view key, std::string_view bytes);

/// From the system's secure source.
std::string RandomBytes(size_t count);
/// A random (version 4) UUID in lower case with hyphens.
std::string NewUuid();

/// A comparison whose duration does not tell where the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// Both keys have 32 bytes and a signature has 64.
struct Ed25519Keys {
    std::string privateKey, publicKey;
};

Ed25519Keys Ed25519Generate();
std::string Ed25519PublicKey(std::string_view privateKey);
std::string Ed25519Sign(std::string_view privateKey, std::string_view message);
/// False also for a key or signature of the wrong size.
bool Ed25519Verify(std::string_view publicKey, std::string_view message, std::string_view signature);

}  // namespace reef::Crypto
