/*
 * Renders a recipe into finished channels of samples. Synthesise makes one Performer for the call
 * and gives it to the effect or the music mixer. The performer goes from a recipe to its layers
 * and from a layer to its source, and a source that names another recipe leads back to the start
 * of that path. Random variation comes from the performer's one noise sequence, so the order of
 * rendering is part of the result. Loudness is set last, because the steps before it change the
 * level.
 */
#include "tools/pack/sound/synthesiser.h"

#include <cmath>

#include "tools/pack/sound/loudness.h"
#include "tools/pack/sound/oscillator.h"

namespace reef::synth {
namespace {

/// Plays recipes dry. A tune has few distinct notes, so each is worked out once.
class Performer {
public:
    explicit Performer(const RecipeBook& book) : book(book) {}

    const Samples& Play(const Recipe& recipe, const Stroke& stroke) {
        // The key holds the recipe's address, so the book must keep its recipes in place. Nested
        // plays may add entries meanwhile; a std::map leaves the reference to this one valid.
        const auto [entry, isNew] = played.try_emplace({&recipe, stroke});
        if (isNew) {
            for (const Layer& layer : recipe.layers) MixInto(entry->second, Play(layer, stroke), Frames(layer.at), 1);
        }
        return entry->second;
    }

    Samples Play(const Layer& layer, const Stroke& stroke) {
        Samples out;
        float gain = layer.gain;
        for (int n = 0; n < layer.repeat; ++n, gain *= layer.fade) {
            Stroke repeat = stroke;
            repeat.transpose *= SemitoneRatio(layer.pitch + n * layer.climb + layer.scatter * noise.Next());
            // A share of the gap between repeats. The first repeat is never late, so the layer
            // still starts on time.
            const float lateness = layer.scatter > 0 && n > 0 ? kScatteredTiming * noise.Next() : 0;
            const Samples once = std::visit([&](const auto& source) { return Render(source, repeat); }, layer.source);
            MixInto(out, once, Frames((n + lateness) * layer.every), gain);
        }
        if (layer.echoDelay > 0) AddEcho(out, layer.echoDelay, layer.echoFeedback);
        return out;
    }

private:
    static constexpr float kScatteredTiming = 0.4f;
    /// No player strikes two notes alike, and off-beats are lighter.
    static constexpr float kUnevenness = 0.08f, kOffBeatStrength = 0.88f;

    Samples Render(const Oscillator& oscillator, const Stroke& stroke) {
        return RenderOscillator(oscillator, stroke, noise);
    }

    Samples Render(const Use& use, Stroke stroke) {
        // A key replaces the note but leaves the transposition, so scattered and climbing repeats
        // still shift a fixed key.
        if (use.key) stroke.note = KeyFrequency(*use.key);
        return Play(book.At(use.recipe), stroke);
    }

    Samples Render(const Sequence& sequence, const Stroke& stroke) {
        const Recipe& instrument = book.At(sequence.recipe);
        // Swing delays the odd steps: with steps of 0.1 s and a swing of 0.2, step 2 starts at 0.2
        // s and step 3 at 0.32 s.
        const auto timeOf = [&](int step) { return (step + step % 2 * sequence.swing) * sequence.step; };
        Samples out;
        int previousStep = -1, placeInChord = 0;
        for (const Note& note : sequence.notes) {
            // Notes of one chord must follow each other in the list, since each is compared with
            // the one before it.
            placeInChord = note.step == previousStep ? placeInChord + 1 : 0;
            previousStep = note.step;
            // The distance between the swung start and the swung end. With the same numbers, one
            // step from step 1 lasts 0.08 s, and one from step 2 lasts 0.12 s.
            const float hold =
                (note.steps + ((note.step + note.steps) % 2 - note.step % 2) * sequence.swing) * sequence.step;
            const Samples& sound = Play(instrument, {note.key ? KeyFrequency(*note.key) : 1, stroke.transpose, hold});
            // Applied outside the stored sound, so repeated notes share one rendering and still
            // differ in strength.
            const float accent = (note.step % 2 ? kOffBeatStrength : 1) + kUnevenness * noise.Next();
            MixInto(out, sound, Frames(timeOf(note.step) + placeInChord * sequence.strum), note.strength * accent);
        }
        return out;
    }

    const RecipeBook& book;
    Noise noise{1};
    std::map<std::pair<const Recipe*, Stroke>, Samples> played;
};

Channels MixEffect(Performer& performer, const Recipe& recipe) {
    Channels mix{performer.Play(recipe, {})};
    Samples send;
    MixInto(send, mix[0], 0, recipe.reverb);
    AddReverb(mix, send, recipe.room);
    Soften(mix[0]);
    // After the reverb, whose tail belongs to the effect.
    TrimTail(mix[0]);
    SetLoudness(mix, recipe.loudness, false);
    return mix;
}

Channels MixMusic(Performer& performer, const Recipe& recipe) {
    Channels mix(2);
    Samples send;
    for (const Layer& track : recipe.layers) {
        const Samples part = performer.Play(track, {});
        // The squares of the two gains add up to 2 at each pan, which keeps the power even: 1 and
        // 1 in the middle, 0 and 1.41 at a pan of 1.
        MixInto(mix[0], part, 0, std::sqrt(1 - track.pan));
        MixInto(mix[1], part, 0, std::sqrt(1 + track.pan));
        MixInto(send, part, 0, recipe.reverb * track.send);
    }
    AddReverb(mix, send, recipe.room);
    /// Music's instruments are mellow; a loop heard through a phone needs more of their edge.
    constexpr float kMusicBrightening = 7;
    for (Samples& channel : mix) {
        Brighten(channel, kMusicBrightening);
        Soften(channel);
        FoldLoop(channel, Frames(recipe.loopSeconds));
    }
    SetLoudness(mix, recipe.loudness, true);
    return mix;
}

}  // namespace

Channels Synthesise(const RecipeBook& book, const Recipe& recipe) {
    Performer performer(book);
    return recipe.kind == Recipe::Kind::Music ? MixMusic(performer, recipe) : MixEffect(performer, recipe);
}

}  // namespace reef::synth
