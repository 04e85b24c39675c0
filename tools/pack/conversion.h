#pragma once

#include <map>
#include <set>

#include "tools/pack/result_cache.h"
#include "tools/pack/step.h"

namespace reef {

/// Compressed assets by name.
using AssetSet = std::map<std::string, std::string, std::less<>>;

/// Turns a project's sources into assets. The sources are the files of content/ and, as "hot/...", those of hot/.
class Conversion final : public PackRun {
public:
    Conversion(std::string projectRoot, std::string cacheFolder);

    /// Runs every step and every job. The result is whole only if there are no `Problems`.
    AssetSet Run();

    const std::vector<std::string>& Problems() const { return problems; }

    /// Changes whenever a source is added, removed or touched.
    std::string Fingerprint() const;

    std::vector<std::string> Take(std::string_view folder, std::string_view extension) override;
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const override;
    std::string Read(std::string_view name) const override;
    std::string PathOf(std::string_view name) const override;
    std::string CodeDigest(std::string_view folder) const override;
    std::string Cached(std::string_view key, const std::function<std::string()>& make) const override;
    void Emit(std::string name, std::string bytes) override;
    void Queue(PackJob job) override { jobs.push_back(std::move(job)); }
    void Refuse(std::string_view name, int line, std::string_view message) override;

private:
    void RunJobs();
    void Add(std::string name, std::string compressed);

    std::string root;
    ResultCache cache;
    std::set<std::string> sources, taken;
    std::vector<PackJob> jobs;
    AssetSet assets;
    std::vector<std::string> problems;
};

}  // namespace reef
