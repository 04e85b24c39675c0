#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/settings.h"

namespace reef {

/// The files of a packed folder, and so of the content network, besides the bundles.
inline constexpr std::string_view kManifestFile = "manifest", kVersionFile = "version", kPublicKeyFile = "public.key";

inline const Setting kContentPublicKey{"content.public_key", "",
                                       "The Ed25519 key, in hexadecimal, that manifests must be signed for; when "
                                       "empty, the one beside the packed content"};

/// The raw key that a packed folder was signed for.
std::string PublicKeyIn(const std::string& packedFolder);
/// The raw key that downloads are checked against, for the client whose own packed folder is given.
std::string TrustedKey(const std::string& packedFolder);

/// Whether the text is a SHA-256 in lower-case hexadecimal.
bool IsDigest(std::string_view text);

struct BundleInfo {
    std::string name;
    std::string group;
    /// Its SHA-256 in hexadecimal, which is also its file name everywhere.
    std::string hash;
    int64_t size = 0;
    /// Shipped with the client, which needs it before anything is patched.
    bool builtIn = false;
    std::vector<std::string> assets;
};

/// The catalogue of one version of the content.
class Manifest {
public:
    Manifest() = default;
    Manifest(int version, std::vector<BundleInfo> bundles);

    /// The file: a line with the signature of the JSON text that follows it.
    std::string Sign(std::string_view privateKey) const;
    /// Throws unless the file is well-formed and signed for the key. Nothing is parsed before that is known.
    static Manifest Verify(std::string_view file, std::string_view publicKey);

    int Version() const { return version; }
    const std::vector<BundleInfo>& Bundles() const { return bundles; }
    std::vector<BundleInfo> InGroups(std::span<const std::string> groups) const;

    /// Null when no bundle holds the asset.
    const BundleInfo* BundleOf(std::string_view asset) const;
    /// The sorted names that begin with `prefix`.
    std::vector<std::string> Assets(std::string_view prefix) const;

private:
    int version = 0;
    std::vector<BundleInfo> bundles;
    std::map<std::string, size_t, std::less<>> bundleOfAsset;
};

/// The version file, which tells a client in a few bytes whether it has the current manifest.
struct ContentVersion {
    int version = 0;
    std::string manifestHash;

    std::string Text() const;
    static ContentVersion Parse(std::string_view text);
};

}  // namespace reef
