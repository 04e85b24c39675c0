#pragma once

#include <memory>

#include "tools/pack/art/art_library.h"
#include "tools/pack/video/film.h"

namespace reef {

/// A film recipe of the content with the drawings that it names.
struct FilmSource {
    std::shared_ptr<const FilmRecipe> film;
    std::vector<std::pair<std::string, Drawing>> drawings;
    /// Differs whenever the film's pictures may.
    std::string key;

    /// Throws "path:line: message" for a recipe that is wrong or names art that is not there.
    static FilmSource Read(const PackRun& run, const ArtLibrary& art, const std::string& name);

    /// The pixels of its art. Callable from jobs.
    FilmArt Draw(const ArtLibrary& art) const;
};

}  // namespace reef
