/*
 * Gathers a project's source names and turns them into compressed assets. Run lets each pack step
 * claim sources, emit assets or queue jobs, then copies the unclaimed sources unchanged, and last
 * runs the jobs on several threads with their results cached. Everything made goes through Add,
 * which watches for bad and repeated names. Faults of steps and jobs are collected in one list, so
 * that a single run can report many.
 */
#include "tools/pack/conversion.h"

#include <filesystem>

#include "engine/base/error.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/resources/bundle.h"
#include "engine/resources/source_pack.h"
#include "tools/pack/parallel.h"

namespace reef {
namespace {

/// Editors leave these beside the sources.
bool IsStray(const std::string& name) {
    // Only the last part of the path is tested for the dot: "ui/.shop.xml" and "ui/shop.xml~" are
    // strays.
    return std::filesystem::path(name).filename().string().starts_with('.') || name.ends_with('~');
}

// Encodes all assets of one job into one string, so that they fit a single cache entry. A name
// repeated within the job throws here; one repeated between jobs is noticed by Add.
std::string CompressAll(const std::vector<PackedAsset>& made) {
    SourcePack::Sources compressed;
    for (const PackedAsset& asset : made)
        if (!compressed.emplace(asset.name, CompressAsset(asset.bytes)).second)
            Fail("the asset \"{}\" is made twice", asset.name);
    return SourcePack::Encode(compressed);
}

}  // namespace

Conversion::Conversion(std::string projectRoot, std::string cacheFolder)
    : root(std::move(projectRoot)), cache(std::move(cacheFolder)) {
    if (!Files::IsFolder(root + "/content")) Fail("there is no content folder in \"{}\"", root);
    for (const std::string& name : Files::ListTree(root + "/content")) sources.insert(name);
    for (const std::string& name : Files::ListTree(root + "/hot")) sources.insert("hot/" + name);
    std::erase_if(sources, IsStray);
}

AssetSet Conversion::Run() {
    // A step that throws doesn't stop the others. Steps must come before the copying below, since
    // it relies on what they have taken.
    for (const PackStep* step : PackStep::All()) {
        try {
            step->run(*this);
        } catch (const std::exception& error) {
            problems.emplace_back(error.what());
        }
    }
    for (const std::string& name : sources)
        if (!taken.contains(name)) Emit(name, Read(name));
    RunJobs();
    cache.Prune();
    // Moves the assets out, so Run is good for one call on each object.
    return std::move(assets);
}

void Conversion::RunJobs() {
    std::vector<SourcePack::Sources> results(jobs.size());
    std::vector<std::string> errors(jobs.size());
    // Each call writes only its own slot of the two vectors, so no lock is needed. Nothing guards
    // the other members: a job's make must not call Emit, Queue or Refuse. Errors are caught here
    // because InParallel would pass on just one of them.
    InParallel(jobs.size(), [&](size_t i) {
        try {
            results[i] =
                SourcePack::Decode(cache.Get("job " + jobs[i].key, [&] { return CompressAll(jobs[i].make()); }));
        } catch (const std::exception& error) {
            errors[i] = error.what();
        }
    });
    // Adding in queue order on one thread keeps the order of problems the same, whichever job
    // finished first. A failed job has an empty result and adds nothing.
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (!errors[i].empty()) problems.push_back(errors[i]);
        for (auto& [name, compressed] : results[i]) Add(name, std::move(compressed));
    }
    jobs.clear();
}

std::string Conversion::Fingerprint() const {
    std::string listing;
    // Compares names, sizes and times without reading contents. The set is sorted, so an unchanged
    // tree gives the same listing again.
    for (const std::string& name : sources) {
        const std::string path = root + "/" + PathOf(name);
        listing += fmt::format("{} {} {}\n", name, Files::Size(path),
                               std::filesystem::last_write_time(path).time_since_epoch().count());
    }
    return Crypto::Sha256Hex(listing);
}

std::vector<std::string> Conversion::Take(std::string_view folder, std::string_view extension) {
    auto names = List(folder, extension);
    // Marks the names so that Run won't also copy them as they are. List alone leaves them
    // unmarked.
    taken.insert(names.begin(), names.end());
    return names;
}

std::vector<std::string> Conversion::List(std::string_view folder, std::string_view extension) const {
    std::string prefix(folder);
    // The slash keeps "atlas/common" from matching "atlas/common2/a.svg". An empty folder matches
    // every source.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> names;
    for (const std::string& name : sources)
        if (name.starts_with(prefix) && name.ends_with(extension)) names.push_back(name);
    return names;
}

std::string Conversion::Read(std::string_view name) const { return Files::Read(Files::Inside(root, PathOf(name))); }

std::string Conversion::PathOf(std::string_view name) const {
    return fmt::format("{}{}", name.starts_with("hot/") ? "" : "content/", name);
}

std::string Conversion::CodeDigest(std::string_view folder) const {
    const std::string path = Files::Inside(root, folder);
    std::string code;
    // Hashes contents, not times, so touching a file changes nothing here.
    for (const std::string& name : Files::ListTree(path)) code += Files::Read(path + "/" + name);
    return Crypto::Sha256Hex(code);
}

std::string Conversion::Cached(std::string_view key, const std::function<std::string()>& make) const {
    // The "piece " prefix keeps these keys apart from the "job " keys of RunJobs in the same
    // cache.
    return ExpandAsset(cache.Get(fmt::format("piece {}", key), [&] { return CompressAsset(make()); }));
}

void Conversion::Emit(std::string name, std::string bytes) { Add(std::move(name), CompressAsset(bytes)); }

void Conversion::Add(std::string name, std::string compressed) {
    if (!Files::IsPlainPath(name)) problems.push_back(fmt::format("\"{}\" cannot name an asset", name));
    // On a repeated name the first asset stays and the second is dropped.
    if (!assets.emplace(name, std::move(compressed)).second)
        problems.push_back(fmt::format("the asset \"{}\" is made twice", name));
}

void Conversion::Refuse(std::string_view name, int line, std::string_view message) {
    problems.push_back(fmt::format("{}:{}: {}", PathOf(name), line, message));
}

}  // namespace reef
