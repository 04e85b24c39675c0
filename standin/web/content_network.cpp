// The content network: the packed folder, the same for every version and platform.

#include "engine/io/files.h"
#include "engine/resources/manifest.h"
#include "engine/resources/mount.h"
#include "standin/web/route.h"

namespace reef::standin {
namespace {

// With no fault set this returns false before the manifest is read. A set may name the requested
// file itself, or a bundle or group; requests carry a bundle's hash, so the manifest is needed to
// match the latter two.
bool IsAmong(const std::set<std::string>& names, const std::string& file, const std::string& folder) {
    if (names.empty() || names.contains(file)) return !names.empty();
    const auto manifest = ReadPackedManifest(folder);
    return std::any_of(manifest->Bundles().begin(), manifest->Bundles().end(), [&](const BundleInfo& bundle) {
        return bundle.hash == file && (names.contains(bundle.name) || names.contains(bundle.group));
    });
}

WebReply ServeFile(const WebCall& call) {
    const std::string& folder = call.backend.contentFolder;
    const Faults& faults = call.backend.faults;
    // Whatever folders precede the last slash are dropped, which is why each version and platform
    // gets the same file. Only a digest or one of the two fixed names goes further.
    const std::string file = call.path.substr(call.path.rfind('/') + 1);
    const bool isContent = IsDigest(file) || file == kManifestFile || file == kVersionFile;
    if (!isContent || IsAmong(faults.missing, file, folder)) return WebReply(kNotFound);

    const std::string path = Files::Inside(folder, file);
    if (!IsAmong(faults.corrupt, file, folder)) return WebReply::FileOf("application/octet-stream", path);
    std::optional<std::string> bytes = Files::TryRead(path);
    if (!bytes) return WebReply(kNotFound);
    // Flipping one bit of the middle byte keeps the length and changes the digest.
    bytes->at(bytes->size() / 2) ^= 1;
    return {"application/octet-stream", std::move(*bytes)};
}

const Route kContent{"vx3/release/", {Signed::No, &ServeFile}};

}  // namespace
}  // namespace reef::standin
