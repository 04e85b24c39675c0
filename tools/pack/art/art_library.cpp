/*
 * Joins the cutter of sheets with the run's cache of pixels. The shared definitions are loaded in
 * the constructor, so every later cut can refer to them.
 */
#include "tools/pack/art/art_library.h"

#include "tools/pack/parallel.h"

namespace reef {

ArtLibrary::ArtLibrary(PackRun& packRun) : run(packRun), codeDigest(run.CodeDigest("tools/pack/art")) {
    for (const std::string& name : packRun.Take("defs", ".svg")) cutter.Share(run.PathOf(name), run.Read(name));
}

std::vector<Drawing> ArtLibrary::Cut(std::string path, std::string text) const {
    return cutter.Cut(std::move(path), std::move(text));
}

std::vector<Drawing> ArtLibrary::CutSource(const std::string& name) const {
    return Cut(run.PathOf(name), run.Read(name));
}

// The digest of the drawing code is part of the key, so changing that code draws everything anew.
std::string ArtLibrary::Key(const Drawing& drawing) const {
    return codeDigest + drawing.name + "\n" + drawing.svg + "\n";
}

std::vector<Raster> ArtLibrary::Draw(const std::vector<Drawing>& drawings) const {
    std::vector<Raster> rasters(drawings.size(), Raster(0, 0));
    // Each job writes just its own slot of a vector sized beforehand, which keeps the order
    // without a lock. Fresh pixels are encoded and decoded as cached ones are.
    InParallel(drawings.size(), [&](size_t i) {
        const Drawing& drawing = drawings[i];
        rasters[i] =
            Raster::Decode(run.Cached(Key(drawing), [&] { return Raster::Draw(drawing).Encode(drawing.scale); }));
    });
    return rasters;
}

}  // namespace reef
