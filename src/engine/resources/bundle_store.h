#pragma once

#include "engine/resources/bundle.h"
#include "engine/resources/content.h"
#include "engine/resources/manifest.h"

namespace reef {

/// Tells how a bundle's file is to be read.
class BundleReadingHook {
public:
    virtual ~BundleReadingHook() = default;
    /// Where the bundle's data starts in its file.
    virtual uint64_t Offset(const BundleInfo& bundle) const = 0;
};

/// The bundles on this machine. None is handed out before its hash has been checked.
class BundleStore {
public:
    /// Which bundles of the packed folder count as shipped with the client.
    enum class Shipped { BuiltIn, Everything };

    /// Without a cache folder there are only the shipped ones.
    BundleStore(std::string packedFolder, Shipped shipped, std::string cacheFolder = {});

    /// Null when the bundle is missing or damaged. The answer is remembered.
    const Bundle* Find(const BundleInfo& info);
    /// Looks again after a download; a file that fails the check is removed.
    bool Admit(const BundleInfo& info);

    std::string CachePath(const BundleInfo& info) const;
    void SetReadingHook(std::shared_ptr<const BundleReadingHook> readingHook) { hook = std::move(readingHook); }

private:
    std::unique_ptr<Bundle> Open(const BundleInfo& info) const;

    std::string packedFolder, cacheFolder;
    Shipped shipped;
    std::shared_ptr<const BundleReadingHook> hook;
    std::map<std::string, std::unique_ptr<Bundle>> byHash;
};

/// The assets of a manifest, as far as a store has their bundles.
class BundleSource final : public ContentSource {
public:
    BundleSource(std::shared_ptr<const Manifest> manifest, std::shared_ptr<BundleStore> store)
        : manifest(std::move(manifest)), store(std::move(store)) {}

    bool Exists(std::string_view name) const override { return BundleWith(name) != nullptr; }
    std::optional<std::string> Read(std::string_view name) const override;
    std::vector<std::string> List(std::string_view prefix) const override;

private:
    const Bundle* BundleWith(std::string_view name) const;

    std::shared_ptr<const Manifest> manifest;
    std::shared_ptr<BundleStore> store;
};

}  // namespace reef
