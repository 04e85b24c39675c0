#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio/sound_bank.h"
#include "tools/pack/sound/dsp.h"
#include "tools/pack/sound/notation.h"
#include "tools/pack/step.h"

/// Sound recipes, read and checked. docs/sound.md says what each field does.
namespace reef::synth {

/// Positive values spread evenly over a layer's length, with a glide from each to the next.
using Curve = std::vector<float>;

struct Wobble {
    float rate = 0, depth = 0;
};

struct Partial {
    float ratio = 1, gain = 1;
};

struct FilterSweep {
    Filter::Kind kind;
    Curve cutoff;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pluck, Bell, Bubble };

/// A generator with its filters and its envelope.
struct Oscillator {
    Wave wave = Wave::Sine;
    Curve freq;
    std::optional<float> length;  ///< None lasts as long as the note is held, plus the release.
    float attack = 0, decay = 0, release = 0;
    float fmRatio = 0, fmIndex = 0, fmDecay = 0;
    Wobble vibrato, tremolo;
    float detune = 0, drive = 0, q = 0;
    std::vector<FilterSweep> filters;
    std::vector<Partial> partials;
};

/// Another recipe, played once.
struct Use {
    std::string recipe;
    std::optional<int> key;
};

/// Another recipe, played for each note.
struct Sequence {
    std::string recipe;
    std::vector<Note> notes;
    float step = 0, swing = 0, strum = 0;
};

struct Layer {
    std::variant<Oscillator, Use, Sequence> source;
    float at = 0, gain = 1, pitch = 0;
    int repeat = 1;
    float every = 0, climb = 0, scatter = 0, fade = 1;
    float echoDelay = 0, echoFeedback = 0;
    float pan = 0, send = 1;

    /// The name of the recipe that it plays; empty for an oscillator.
    std::string_view Ingredient() const;
};

/// What an effect is for, which sets its place in the mix: how loud it is, and how far it lowers the music.
struct Family {
    std::string_view name;
    float loudness = 0;  ///< Of its loudest 400 ms, in LUFS.
    float duck = 0;      ///< Decibels that the music goes down by while it sounds.
};

/// Music sits at -23 LUFS over its loop; its loudest moments come to about -20.5.
inline constexpr float kMusicLoudness = -23;
inline constexpr std::array kFamilies{
    Family{"click", -15.5f},      // buttons, windows, ticks, spins
    Family{"shot", -15.5f},       // the cannons, heard most of all
    Family{"cue", -15.5f},        // banners, warnings, movement and voices
    Family{"reward", -13.5f},     // coins, items, stings
    Family{"explosion", -13.5f},  // blasts, bombs, torpedoes and attacks
    Family{"bigwin", -10, 8},     // big wins and jackpots, on top of everything
};

const Family* FindFamily(std::string_view name);

struct Recipe {
    enum class Kind { Instrument, Effect, Music };

    Kind kind = Kind::Instrument;
    std::string name, bank;
    std::string where;  ///< "path:line".
    std::string text;   ///< For cache keys.
    std::vector<Layer> layers;
    const Family* family = nullptr;  ///< Effects only.
    float loudness = 0, reverb = 0, room = 0;
    float loopSeconds = 0;
    SoundEvent event;  ///< How the engine plays it; complete but for the samples.
};

/// A further name of a sound, which may also set one of its parameters.
struct Alias {
    std::string name, sound, parameter, where;
    float value = 0;
    bool isTransition = false;
};

/// The recipes of all files, which may use each other. Mistakes are thrown as "path:line: message".
class RecipeBook {
public:
    void Add(std::string_view bank, std::string_view path, std::string_view xml);
    /// Adds each of the run's sources ("sounds/battle.xml"), in the bank of its file's name.
    void AddSources(const PackRun& run, const std::vector<std::string>& names);

    /// After the last Add: every name that is used exists, and no recipe contains itself.
    void CheckReferences() const;

    const Recipe& At(std::string_view name) const;

    /// The text of a recipe and of all that it uses.
    std::string Fingerprint(const Recipe& recipe) const;

    const auto& Recipes() const { return recipes; }
    const auto& Aliases() const { return aliases; }

private:
    void CheckNameIsFree(const std::string& name, const std::string& where) const;
    void CheckIngredients(const Recipe& recipe, size_t depth) const;

    std::map<std::string, Recipe, std::less<>> recipes;
    std::map<std::string, Alias, std::less<>> aliases;
};

}  // namespace reef::synth
