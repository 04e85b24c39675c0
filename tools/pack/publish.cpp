/*
 * Writes the assets as signed, versioned bundles into the output folder. Bundles are named by the
 * hash of their bytes, the manifest lists them, and the version file holds the manifest's hash, so
 * a reader can follow the chain from the version down. Files whose bytes haven't changed are left
 * alone.
 */
#include "tools/pack/publish.h"

#include "engine/base/error.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/resources/bundle.h"
#include "engine/text/encoding.h"
#include "engine/text/strings.h"
#include "tools/pack/parallel.h"

namespace reef {
namespace {

void WriteIfChanged(const std::string& folder, std::string_view name, std::string_view bytes) {
    const std::string path = Files::Inside(folder, name);
    if (Files::TryRead(path) != bytes) Files::Write(path, bytes);
}

std::vector<BundleInfo> WriteBundles(const AssetSet& assets, const Grouping& grouping, const std::string& folder) {
    std::map<std::string, BundleInfo> byName;
    for (const auto& [name, bytes] : assets) {
        const BundleInfo bundle = grouping.BundleFor(name);
        // emplace gives back the entry that is already there, so later assets join the first one's
        // bundle. The name begins with the group, so its members agree on group and built-in flag.
        byName.emplace(bundle.name, bundle).first->second.assets.push_back(name);
    }
    std::vector<BundleInfo> bundles;
    for (auto& [name, bundle] : byName) bundles.push_back(std::move(bundle));

    // Each call changes only its own bundle and just reads the assets, so no lock is needed.
    InParallel(bundles.size(), [&](size_t i) {
        std::map<std::string, std::string_view> members;
        for (const std::string& name : bundles[i].assets) members[name] = assets.at(name);
        const std::string bytes = Bundle::Build(members);
        bundles[i].hash = Crypto::Sha256Hex(bytes);
        bundles[i].size = std::ssize(bytes);
        WriteIfChanged(folder, bundles[i].hash, bytes);
    });
    return bundles;
}

ContentVersion PublishedVersion(const std::string& folder) {
    // Before the first publication there is no version file, and a default version is the starting
    // point.
    const auto text = Files::TryRead(Files::Inside(folder, kVersionFile));
    return text ? ContentVersion::Parse(*text) : ContentVersion{};
}

void RemoveOlderBundles(const std::string& folder, const std::vector<BundleInfo>& bundles) {
    std::set<std::string> current;
    for (const BundleInfo& bundle : bundles) current.insert(bundle.hash);
    // Only names that look like digests are candidates, which spares the key, manifest and version
    // files.
    for (const std::string& name : Files::List(folder))
        if (IsDigest(name) && !current.contains(name)) Files::Remove(Files::Inside(folder, name));
}

}  // namespace

std::string SigningKey(const std::string& path) {
    // The first run makes the key, and later runs read the same file. If it is lost, a new pair is
    // made and the published public key changes.
    if (!Files::Exists(path))
        Files::Write(path, HexEncode(Crypto::Ed25519Generate().privateKey) + "\n", Files::Access::OwnerOnly);
    return HexDecode(Strings::Trim(Files::Read(path)));
}

int Publish(const AssetSet& assets, const Grouping& grouping, std::string_view privateKey, const std::string& folder) {
    // A server may be reading the folder: each file is written only after those that it names.
    const auto bundles = WriteBundles(assets, grouping, folder);

    ContentVersion version = PublishedVersion(folder);
    // Signed first under the old number to see whether anything differs. With 7 published,
    // unchanged content gives the recorded hash and stays 7; otherwise it is signed again as 8.
    // This needs signing to give equal bytes for equal input, as Ed25519 does.
    std::string manifest = Manifest(version.version, bundles).Sign(privateKey);
    if (Crypto::Sha256Hex(manifest) != version.manifestHash) {
        manifest = Manifest(++version.version, bundles).Sign(privateKey);
        version.manifestHash = Crypto::Sha256Hex(manifest);
    }
    WriteIfChanged(folder, kPublicKeyFile, HexEncode(Crypto::Ed25519PublicKey(privateKey)) + "\n");
    WriteIfChanged(folder, kManifestFile, manifest);
    WriteIfChanged(folder, kVersionFile, version.Text());
    // Comes last, because until the new version file is written, readers may still be sent to the
    // old bundles.
    RemoveOlderBundles(folder, bundles);
    return version.version;
}

}  // namespace reef
