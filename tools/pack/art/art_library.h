#pragma once

#include "tools/pack/art/raster.h"
#include "tools/pack/art/sheet.h"
#include "tools/pack/step.h"

namespace reef {

/// The drawings of a project, with its shared definitions (content/defs) and the cache of their pixels.
class ArtLibrary {
public:
    explicit ArtLibrary(PackRun& packRun);

    std::vector<Drawing> Cut(std::string path, std::string text) const;
    std::vector<Drawing> CutSource(const std::string& name) const;

    /// Differs whenever the drawing's pixels or attributes may.
    std::string Key(const Drawing& drawing) const;

    /// The pixels of each, drawn in parallel unless cached. Callable from jobs.
    std::vector<Raster> Draw(const std::vector<Drawing>& drawings) const;

private:
    const PackRun& run;
    SheetCutter cutter;
    std::string codeDigest;
};

}  // namespace reef
