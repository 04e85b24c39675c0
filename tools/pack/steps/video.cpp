/*
 * Queues one job for each film source, which draws the frames and encodes them with the sound as
 * an MP4. Sources are read in the step itself, as the job needs its key beforehand. The art and
 * the recipes are loaded once and shared by all films.
 */
#include "tools/pack/sound/dsp.h"
#include "tools/pack/video/film_source.h"
#include "tools/pack/video/mp4_writer.h"

namespace reef {
namespace {

constexpr std::string_view kFolder = "video", kExtension = ".xml";

void PackVideo(PackRun& run) {
    const auto sources = run.Take(kFolder, kExtension);
    // Without films there is no need to load the art and the recipes.
    if (sources.empty()) return;
    const auto art = std::make_shared<const ArtLibrary>(run);
    // The sound step converts the recipes; the films only borrow them.
    const auto sounds = std::make_shared<synth::RecipeBook>();
    sounds->AddSources(run, run.List("sounds", ".xml"));
    for (const std::string& name : sources) {
        const FilmSource source = FilmSource::Read(run, *art, sounds, name);
        // "video/intro.xml" becomes "video/intro.mp4".
        const std::string asset = name.substr(0, name.size() - kExtension.size()) + ".mp4";
        // The copies keep the source and the shared art alive until the job runs. The frame
        // callback inside borrows the job's own locals, so it must not be called after the job
        // ends.
        run.Queue({source.key, [=] {
                       const FilmArt pictures = source.Draw(*art);
                       const FilmRecipe& film = *source.film;
                       const FilmFrames frames{film.width,
                                               film.height,
                                               film.fps,
                                               film.FrameCount(),
                                               [&](int n) { return DrawFrame(film, pictures, n); },
                                               source.Sound(),
                                               synth::kSampleRate};
                       return std::vector<PackedAsset>{{asset, EncodeMp4(frames)}};
                   }});
    }
}

const PackStep kStep{"video", PackVideo};

}  // namespace
}  // namespace reef
