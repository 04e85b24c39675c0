/*
 * Mounts a folder of packed bundles as one content source. The manifest is read and verified
 * before Content is touched, so a folder that fails the check throws and leaves the mounted
 * content as it was. The two public mounting functions differ only in which bundles the store
 * counts as shipped in the folder.
 */
#include "engine/resources/mount.h"

#include "engine/io/files.h"
#include "engine/resources/bundle_store.h"

namespace reef {
namespace {

void Mount(const std::string& folder, BundleStore::Shipped shipped) {
    Content::Mount(
        std::make_shared<BundleSource>(ReadPackedManifest(folder), std::make_shared<BundleStore>(folder, shipped)));
}

}  // namespace

std::string PackedFolder() {
    const std::string chosen = kContentFolder.Text();
    return chosen.empty() ? Files::ProgramDir() + "/../share/reefshot/content" : chosen;
}

std::shared_ptr<const Manifest> ReadPackedManifest(const std::string& folder) {
    const std::string file = Files::Read(Files::Inside(folder, kManifestFile));
    return std::make_shared<Manifest>(Manifest::Verify(file, PublicKeyIn(folder)));
}

void MountBuiltIn(const std::string& folder) { Mount(folder, BundleStore::Shipped::BuiltIn); }

void MountPackedFolder(const std::string& folder) { Mount(folder, BundleStore::Shipped::Everything); }

}  // namespace reef
