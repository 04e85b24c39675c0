/*
 * Turns a film recipe into pictures and samples in two stages. `Read` parses the recipe, finds the
 * drawing behind each art reference and builds a key from the code, the text, the sound and the
 * drawings, so art or a sound that is not there stops it early. `Draw` and `Sound` then work from
 * what `Read` kept and change none of it.
 */
#include "tools/pack/video/film_source.h"

#include "engine/base/error.h"
#include "tools/pack/sound/synthesiser.h"

namespace reef {
namespace {

/// "atlas/fish/angelfish.svg#angelfish_body" names one picture of a sheet; a plain file name, its only picture.
Drawing FindArt(const ArtLibrary& art, const std::string& reference, const std::string& where) {
    // Without a # this is npos, and substr(0, npos) is the whole reference.
    const size_t hash = reference.find('#');
    const std::string source = reference.substr(0, hash);
    std::vector<Drawing> drawings;
    try {
        drawings = art.CutSource(source);
    } catch (const std::exception& error) {
        Fail("{}: the art \"{}\" cannot be read: {}", where, reference, error.what());
    }
    if (hash == std::string::npos) {
        if (drawings.size() != 1) Fail("{}: \"{}\" holds several pictures; name one after a #", where, source);
        return drawings[0];
    }
    for (Drawing& drawing : drawings)
        if (drawing.name == reference.substr(hash + 1)) return drawing;
    Fail("{}: \"{}\" has no picture \"{}\"", where, source, reference.substr(hash + 1));
}

// Depth first, a layer before its children, so an error about art used twice points at its first
// use.
const FilmLayer* FirstUse(const std::vector<FilmLayer>& layers, const std::string& art) {
    for (const FilmLayer& layer : layers) {
        if (layer.art == art) return &layer;
        if (const FilmLayer* inside = FirstUse(layer.children, art)) return inside;
    }
    return nullptr;
}

}  // namespace

FilmSource FilmSource::Read(const PackRun& run, const ArtLibrary& art,
                            const std::shared_ptr<const synth::RecipeBook>& sounds, const std::string& name) {
    const std::string text = run.Read(name);
    FilmSource source{std::make_shared<const FilmRecipe>(FilmRecipe::Read(run.PathOf(name), text))};
    source.key = run.CodeDigest("tools/pack/video") + name + "\n" + text;
    if (sounds && !source.film->sound.empty()) {
        if (!sounds->Recipes().contains(source.film->sound))
            Fail("{}:1: there is no sound \"{}\"", run.PathOf(name), source.film->sound);
        // Set only when the film names a sound: `Sound` takes a null book as silence.
        source.sounds = sounds;
        source.key += run.CodeDigest("tools/pack/sound") + sounds->Fingerprint(sounds->At(source.film->sound));
    }
    for (const std::string& reference : source.film->Art()) {
        source.drawings.emplace_back(reference,
                                     FindArt(art, reference, FirstUse(source.film->layers, reference)->where));
        source.key += art.Key(source.drawings.back().second);
    }
    return source;
}

FilmArt FilmSource::Draw(const ArtLibrary& art) const {
    std::vector<Drawing> plain;
    for (const auto& [reference, drawing] : drawings) plain.push_back(drawing);
    // The loop below pairs rasters[i] with drawings[i], so `plain` has to keep the order of
    // `drawings`.
    const auto rasters = art.Draw(plain);
    FilmArt pictures;
    for (size_t i = 0; i < drawings.size(); ++i) {
        const Drawing& drawing = drawings[i].second;
        pictures.emplace(drawings[i].first,
                         FilmPicture{rasters[i], drawing.scale, {drawing.pivot[0], drawing.pivot[1]}});
    }
    return pictures;
}

std::vector<std::vector<float>> FilmSource::Sound() const {
    if (!sounds) return {};
    synth::Channels sound = synth::Synthesise(*sounds, sounds->At(film->sound));
    const size_t length = synth::Frames(film->seconds), fade = synth::Frames(film->fadeOut);
    for (synth::Samples& channel : sound) {
        // Cuts a longer sound and pads a shorter one with zeros, so the fade ends with the film.
        channel.resize(length);
        // Counts back from the end: a fade of 4 samples scales the last four by 0.75, 0.5, 0.25
        // and 0. A fade of 0 skips the loop, so nothing is divided by it.
        for (size_t i = 0; i < std::min(fade, length); ++i)
            channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return sound;
}

}  // namespace reef
