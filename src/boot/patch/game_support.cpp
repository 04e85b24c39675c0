/*
 * Builds the addresses and paths that content is fetched from and kept at, and lists the shipped
 * bundles that the cache lacks. Addresses are put together from the globals at each call, so a
 * changed root or version takes effect with the next one. The list is a single summary that
 * AsyncDownloadSummy refills and GetDownloadSummy hands out by reference.
 */
#include "boot/patch/game_support.h"

#include "core/global.h"
#include "core/logging.h"
#include "engine/io/files.h"
#include "engine/resources/mount.h"
#include "engine/resources/patch_manager.h"

namespace reef::GameSupport {
namespace {

DownloadSummy summary;

}  // namespace

std::string PlatformFolder() {
    for (const char* known : {"android", "ios", "windows"}) {
        if (Global::platform == known) return known;
    }
    Fail("not implemented: {}", Global::platform);
}

// The root must bring its own trailing slash: `r/` with version `7` on Android gives
// `r/7/android`.
std::string ContentServerAt(const std::string& root) { return root + Global::cdnVer + "/" + PlatformFolder(); }

std::string GetHostServerURL() { return ContentServerAt(Global::cdnUrl1); }

std::string GetCacheRoot() { return PatchManager::CacheFolder() + "/"; }

std::string MakeStreamingLoadPath(std::string_view path) { return Files::Inside(PackedFolder(), path); }

const DownloadSummy& GetDownloadSummy() { return summary; }

Routine AsyncDownloadSummy(std::optional<std::vector<std::string>> tags) {
    // Emptied first, so that a missing manifest does not leave the list of an earlier call.
    summary = {};
    const std::string path = ConvertToWWWPath(MakeStreamingLoadPath(kManifestFile));
    if (!Files::Exists(path)) {
        GameLogger::LogError("Not found " + path + " in app.");
        co_return;
    }
    const auto manifest = ReadPackedManifest(PackedFolder());
    for (const BundleInfo& bundle : tags ? manifest->InGroups(*tags) : manifest->Bundles()) {
        const std::string localPath = GetCacheRoot() + bundle.hash;
        if (bundle.builtIn || Files::Exists(localPath)) continue;
        summary.DownloadFileInfos.push_back({localPath, GetHostServerURL() + "/" + bundle.hash, bundle.size});
    }
}

}  // namespace reef::GameSupport
