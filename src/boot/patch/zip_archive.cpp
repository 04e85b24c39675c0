/*
 * Packs and unpacks ZIP archives, and fetches all bundles as one archive in two states.
 * FsmDownloadZip goes straight to FsmUpdateManifest when the marker file exists; otherwise it asks
 * for the archive's size, downloads it to disk and moves to FsmUnZipFile. That state unpacks into
 * the bundle cache, writes the marker if this worked, and removes the archive in either case. The
 * states hand over through the files at ZipCache's paths. A failed request is announced to the
 * player and causes no transition.
 */
#include "boot/patch/zip_archive.h"

#include "boot/patch/fsm_manager.h"
#include "boot/patch/game_support.h"
#include "boot/patch/patch_events.h"
#include "boot/patch/states.h"
#include "core/global.h"
#include "core/logging.h"
#include "engine/base/clock.h"
#include "engine/io/files.h"
#include "engine/resources/patch_manager.h"

namespace reef {
namespace {

using namespace PatchEventDispatcher;

constexpr double kSizeTimeoutSeconds = 30, kArchiveTimeoutSeconds = 60;
constexpr float kUnpackDelaySeconds = 0.1f;
// Ticks are tenths of microseconds since the year 1.
constexpr int64_t kTicksPerMs = 10'000, kTicksBefore1970 = 621'355'968'000'000'000;

// `a/b.bin` gives `b.bin`. Without a separator the search returns npos, and adding 1 wraps it to
// 0, so the whole name comes back.
std::string LastSegment(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

// Turns a standard exception from `step` into one log line and a false result. `format` needs a
// `{0}` for the error text.
template <class F>
bool Logged(std::string_view format, F step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        GameLogger::LogErrorFormat(format, error.what());
        return false;
    }
}

/// The time at its end defeats every cache on the way.
std::string ArchiveAddress() {
    // A clock value of 1 ms becomes 621355968000010000: 10,000 ticks on top of those before 1970.
    return fmt::format("{}{}/{}_assetbundles.zip?{}", Global::cdnUrl1, Global::cdnVer, GameSupport::PlatformFolder(),
                       kTicksBefore1970 + Clock::NowMs() * kTicksPerMs);
}

/// Tells the player when the request has failed.
bool Arrived(const HttpResponse& response) {
    if (response.Ok()) return true;
    GameLogger::LogWarning(response.IsNetworkError() ? response.error : fmt::format("HTTP {}", response.status));
    SendZipFileDownloadFailedMsg();
    return false;
}

}  // namespace

// Makes an archive with a single entry, named after the file without its folders. The file is read
// into memory as a whole.
bool UtilityZip::ZipFile(const std::string& file, const std::string& archivePath, const std::string& password) {
    if (!Files::Exists(file) || archivePath.empty()) return false;
    return Logged("ZipFile failed : {0}", [&] {
        const ZipInput input{LastSegment(file), Files::Read(file)};
        Files::Write(archivePath, WriteZip({&input, 1}, {.password = password}));
    });
}

bool UtilityZip::UnzipFile(const std::string& archivePath, const std::string& folder, const std::string& password) {
    // An archive that cannot be read becomes an empty string, which UnzipBytes refuses, so the
    // result is false without a log line.
    return !folder.empty() && UnzipBytes(Files::TryRead(archivePath).value_or(""), folder, password);
}

bool UtilityZip::UnzipBytes(std::string archive, const std::string& folder, const std::string& password) {
    if (archive.empty() || folder.empty()) return false;
    return Logged("Unzip file failed error : {0}", [&] {
        Files::MakeFolders(folder);
        const ZipReader reader(std::move(archive), password);
        // An entry that throws ends the loop and makes the result false, while the entries written
        // before it stay in the folder.
        for (const ZipReader::Entry& entry : reader.Entries()) UnzipFile(reader, entry, folder);
    });
}

void UtilityZip::UnzipFile(const ZipReader& reader, const ZipReader::Entry& entry, const std::string& folder) {
    // Folders inside the archive are dropped: `x/y/ab12` is written as `ab12`. That puts each
    // bundle directly in the cache root, where AsyncDownloadSummy looks for it by its hash.
    if (!entry.name.empty() && !entry.isFolder) reader.Extract(entry, Files::Inside(folder, LastSegment(entry.name)));
}

std::string ZipCache::GetCacheFilePath() { return PatchManager::SandboxRoot() + "/ZipCache.bytes"; }
std::string ZipCache::GetZipFileSavePath() { return PatchManager::SandboxRoot() + "/assetbundles.zip"; }
std::string ZipCache::GetZipOutputPath() { return GameSupport::GetCacheRoot(); }

ZipCache ZipCache::LoadCache() {
    GameLogger::Info("Load zip cache from disk.");
    return {Json::Parse(Files::Read(GetCacheFilePath())).String("CDNVersion")};
}

void ZipCache::UpdateCache() {
    GameLogger::Info("Create zip cache to disk : " + Global::cdnVer);
    Files::Write(GetCacheFilePath(), Json::Object({{"CDNVersion", Global::cdnVer}}).Dump());
}

void ZipCache::DeleteCacheFile() { Files::Remove(GetCacheFilePath()); }

void FsmDownloadZip::OnEnter() {
    SendPatchStepsChangeMsg(EPatchStates::DownloadZip);
    Modules::StartRoutine(DownloadZip());
}

void FsmDownloadZip::OnUpdate() {
    // `request` is empty before the archive download starts and after it ends, so frames outside
    // it send nothing. Neither does a frame in which no bytes arrived.
    if (!request || request.ReceivedBytes() == reportedBytes) return;
    reportedBytes = request.ReceivedBytes();
    SendDownloadProgressMsg(1, 1, totalSize, reportedBytes);
}

Routine FsmDownloadZip::DownloadZip() {
    if (Files::Exists(ZipCache::GetCacheFilePath())) co_return FsmManager::Instance().Transition("FsmUpdateManifest");

    // Built once and used for both requests, because each call gives a different address.
    const std::string url = ArchiveAddress();
    GameLogger::Info("ZIP file url : " + url);
    const HttpTask head =
        Http::Send({.url = url, .method = HttpRequest::Method::Head, .timeoutSeconds = kSizeTimeoutSeconds});
    while (!head.IsDone()) co_await NextFrame();
    if (!Arrived(head.Response())) co_return;
    // A negative length means that the size is unknown. As 0 it makes the patch window hold the
    // slider at 0 instead of computing a ratio.
    totalSize = std::max<int64_t>(head.Response().contentLength, 0);
    if (head.Response().contentLength < 0) {
        GameLogger::LogWarning("解析游戏内容包大小失败！");
    } else {
        GameLogger::InfoFormat("游戏内容包大小：{0}", totalSize);
    }

    request = Http::Send(
        {.url = url, .timeoutSeconds = kArchiveTimeoutSeconds, .downloadPath = ZipCache::GetZipFileSavePath()});
    while (!request.IsDone()) co_await NextFrame();
    // The request is moved out of the member before its result is used, so OnUpdate finds it empty
    // from here on, whatever the outcome.
    if (Arrived(std::exchange(request, {}).Response())) FsmManager::Instance().Transition("FsmUnZipFile");
}

void FsmUnZipFile::OnEnter() {
    SendPatchStepsChangeMsg(EPatchStates::UnZipFile);
    Modules::StartRoutine(UnZipFile());
}

Routine FsmUnZipFile::UnZipFile() {
    // The unpacking below runs without yielding, so this wait is the last chance for frames to be
    // drawn before it.
    co_await Seconds(kUnpackDelaySeconds);
    // Without the marker, the next launch tries again; this one fetches the bundles one by one.
    if (UtilityZip::UnzipFile(ZipCache::GetZipFileSavePath(), ZipCache::GetZipOutputPath())) ZipCache::UpdateCache();
    // Done after a failure too: the archive is of no further use, since another attempt downloads
    // it again.
    Files::Remove(ZipCache::GetZipFileSavePath());
    FsmManager::Instance().Transition("FsmUpdateManifest");
}

}  // namespace reef
