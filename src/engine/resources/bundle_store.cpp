/*
 * Finds bundle files by hash in the packed folder or the cache, and serves a manifest's assets out
 * of them. A source asks its manifest which bundle holds a name, then asks the store for that
 * bundle. The store keeps the outcome of the first opening under the hash, a null included, so a
 * file that arrives later becomes visible through Admit.
 */
#include "engine/resources/bundle_store.h"

#include "engine/io/files.h"

namespace reef {

BundleStore::BundleStore(std::string packedFolder, Shipped shipped, std::string cacheFolder)
    : packedFolder(std::move(packedFolder)), cacheFolder(std::move(cacheFolder)), shipped(shipped) {}

const Bundle* BundleStore::Find(const BundleInfo& info) {
    auto known = byHash.find(info.hash);
    if (known == byHash.end()) known = byHash.emplace(info.hash, Open(info)).first;
    return known->second.get();
}

bool BundleStore::Admit(const BundleInfo& info) {
    auto bundle = Open(info);
    if (!bundle) {
        Files::Remove(CachePath(info));
        return false;
    }
    // Replaces the null that an earlier Find may have remembered. A bundle already held under this
    // hash is destroyed here, and pointers to it end with it.
    byHash[info.hash] = std::move(bundle);
    return true;
}

std::string BundleStore::CachePath(const BundleInfo& info) const { return Files::Inside(cacheFolder, info.hash); }

std::unique_ptr<Bundle> BundleStore::Open(const BundleInfo& info) const {
    const uint64_t offset = hook ? hook->Offset(info) : Bundle::kLeadingBytes;
    // A packed file that does not open is no final answer: the cache is tried next.
    if (info.builtIn || shipped == Shipped::Everything)
        if (auto bundle = Bundle::Open(Files::Inside(packedFolder, info.hash), info.hash, offset)) return bundle;
    return cacheFolder.empty() ? nullptr : Bundle::Open(CachePath(info), info.hash, offset);
}

std::optional<std::string> BundleSource::Read(std::string_view name) const {
    const Bundle* bundle = BundleWith(name);
    return bundle ? std::optional(bundle->Read(name)) : std::nullopt;
}

std::vector<std::string> BundleSource::List(std::string_view prefix) const {
    auto names = manifest->Assets(prefix);
    std::erase_if(names, [&](const std::string& name) { return !Exists(name); });
    return names;
}

const Bundle* BundleSource::BundleWith(std::string_view name) const {
    const BundleInfo* info = manifest->BundleOf(name);
    return info ? store->Find(*info) : nullptr;
}

}  // namespace reef
