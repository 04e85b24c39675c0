#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

/// One asset as the game will read it: `Content::Read(name)` gives `bytes`.
struct PackedAsset {
    std::string name;
    std::string bytes;
};

/// Slow work of a step. Jobs run in parallel, and their results are cached under a digest of `key`.
struct PackJob {
    /// Everything that the result depends on: names, source text, and the `CodeDigest` of the code that makes it.
    std::string key;
    /// Runs on any thread, after the step has returned. Refuses with `Fail("{}:{}: ...", path, line)`.
    std::function<std::vector<PackedAsset>()> make;
};

/// What a step sees of one run of the packer. Names are content-relative ("sounds/battle.xml").
class PackRun {
public:
    virtual ~PackRun() = default;

    /// The sources below `folder` that end in `extension`, sorted. They become the step's to convert; sources that no
    /// step takes are packed as they stand.
    virtual std::vector<std::string> Take(std::string_view folder, std::string_view extension) = 0;

    /// The same list, leaving the sources to be packed as they stand.
    virtual std::vector<std::string> List(std::string_view folder, std::string_view extension) const = 0;

    /// A source's bytes. Callable from jobs.
    virtual std::string Read(std::string_view name) const = 0;

    /// How messages name a source ("content/sounds/battle.xml").
    virtual std::string PathOf(std::string_view name) const = 0;

    /// A digest of the C++ sources in a folder of the project ("tools/pack/sound"), for job keys.
    virtual std::string CodeDigest(std::string_view folder) const = 0;

    /// The cached result under `key`, made on the spot when there is none. Lets a job cache its pieces.
    virtual std::string Cached(std::string_view key, const std::function<std::string()>& make) const = 0;

    virtual void Emit(std::string name, std::string bytes) = 0;
    virtual void Queue(PackJob job) = 0;

    /// Fails the run with "path:line: message", but lets it go on to find more.
    virtual void Refuse(std::string_view name, int line, std::string_view message) = 0;
};

/// Adds a step to the packer. Define it at namespace scope: `const PackStep kStep{"sounds", PackSounds};`
struct PackStep {
    PackStep(std::string_view name, void (*run)(PackRun&));

    std::string_view name;
    void (*run)(PackRun&);

    /// Every step, by name. No step depends on another.
    static std::vector<const PackStep*> All();
};

}  // namespace reef
