#pragma once

#include <memory>

#include "tools/pack/art/art_library.h"
#include "tools/pack/sound/recipe.h"
#include "tools/pack/video/film.h"

namespace reef {

/// A film recipe of the content with the drawings and the sound that it names.
struct FilmSource {
    std::shared_ptr<const FilmRecipe> film;
    std::vector<std::pair<std::string, Drawing>> drawings;
    std::shared_ptr<const synth::RecipeBook> sounds;
    /// Differs whenever the film's pictures may.
    std::string key;

    /// Throws "path:line: message" for a recipe that is wrong or names art or a sound that is not there. Without
    /// `sounds` the film is silent.
    static FilmSource Read(const PackRun& run, const ArtLibrary& art,
                           const std::shared_ptr<const synth::RecipeBook>& sounds, const std::string& name);

    /// The pixels of its art. Callable from jobs.
    FilmArt Draw(const ArtLibrary& art) const;

    /// Its sound as long as the film, faded out with it; nothing for a silent film. Callable from jobs.
    std::vector<std::vector<float>> Sound() const;
};

}  // namespace reef
