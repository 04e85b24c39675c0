/*
 * Turns the XML of sound files into recipes and aliases kept by name, and checks the references
 * between them. Add walks the elements of a file, and the readers below turn their attributes and
 * bodies into plain structs, refusing bad input with its place in the file. Asking for an
 * attribute is also what permits it, so a new one must be read on the path of its element.
 * References stay names until CheckReferences runs after the last file, since a recipe may use one
 * that is added later. Fingerprint relies on that check having passed.
 */
#include "tools/pack/sound/recipe.h"

#include <algorithm>

#include "engine/base/error.h"
#include "tools/pack/sound/recipe_element.h"

namespace reef::synth {
namespace {

// Both ends are included. The ranges bind written values and not fallbacks: kDuration starts at
// 0.001, so a decay or an echo delay of 0 means that the attribute is absent.
constexpr Range kSeconds{0, 30}, kDuration{0.001f, 30}, kFrequency{0.01f, 20000}, kGain{0, 10}, kUnit{0, 1},
    kSemitones{-48, 48}, kRate{0, 200}, kDecibels{-50, -3}, kRoom{0.1f, 8}, kBar{1, 256};

std::optional<Wave> WaveOf(std::string_view tag) {
    static const std::map<std::string_view, Wave> kWaves{
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},   {"square", Wave::Square},
        {"noise", Wave::Noise}, {"pluck", Wave::Pluck},       {"bell", Wave::Bell}, {"bubble", Wave::Bubble}};
    const auto found = kWaves.find(tag);
    return found == kWaves.end() ? std::nullopt : std::optional(found->second);
}

Wobble ReadWobble(RecipeElement& element, const char* name, Range depth) {
    const auto numbers = element.Tuple(name, {kRate, depth});
    return {numbers[0], numbers[1]};
}

std::vector<Partial> ReadPartials(RecipeElement& element) {
    const std::string text = element.Text("partials");
    std::vector<Partial> partials;
    for (std::string_view word : Words(text)) {
        // "2:0.5" gives ratio 2 and gain 0.5; a word with no colon gives one part and is refused.
        const auto pair = Words(word, ":");
        if (pair.size() != 2) element.Refuse("partials are written ratio:gain");
        partials.push_back(
            {element.ToNumber("partials", pair[0], kFrequency), element.ToNumber("partials", pair[1], kGain)});
    }
    return partials;
}

// Attributes that suit one wave are read for that wave alone, so "fm" on a saw or "partials" on a
// sine is refused as unknown.
Oscillator ReadOscillator(RecipeElement& element, Wave wave) {
    /// After this many time constants a decay is 55 dB down.
    constexpr float kDecaysToSilence = 6.3f;
    Oscillator o{.wave = wave, .freq = element.Numbers("freq", kFrequency)};
    // Frequencies are multiplied by the stroke's note, so a ratio of 1 plays the note itself.
    if (o.freq.empty()) o.freq = {1};
    o.attack = element.Number("attack", 0.003f, kDuration);
    o.decay = element.Number("decay", 0, kDuration);
    o.release = element.Number("release", 0.02f, kDuration);
    // A written length wins. Failing that, a decay without a release sets it: attack 0.003 and
    // decay 0.1 give 0.003 + 0.1 * 6.3 = 0.633 seconds. Otherwise it stays unset and the sound
    // follows the hold. The test asks whether "release" was written, because o.release already
    // holds its fallback by now.
    if (element.Has("length")) {
        o.length = element.Number("length", 0, kDuration);
    } else if (o.decay > 0 && !element.Has("release")) {
        o.length = o.attack + o.decay * kDecaysToSilence;
    }
    if (wave == Wave::Sine) {
        const auto fm = element.Tuple("fm", {kFrequency, {0, 20}, kSeconds});
        o.fmRatio = fm[0], o.fmIndex = fm[1], o.fmDecay = fm[2];
    }
    // A bell must have partials: Text without a fallback refuses an absent or empty attribute.
    if (wave == Wave::Bell) o.partials = ReadPartials(element);
    o.vibrato = ReadWobble(element, "vibrato", {0, 12});
    o.tremolo = ReadWobble(element, "tremolo", kUnit);
    o.detune = element.Number("detune", 0, {0, 12});
    o.drive = element.Number("drive", 0, kGain);
    o.q = element.Number("q", 0.707f, {0.1f, 40});
    // Filters are stored in this order, whatever the order of the attributes; an absent one gives
    // an empty curve and is left out.
    for (const auto& [name, kind] : {std::pair{"lowpass", Filter::Kind::LowPass},
                                     {"highpass", Filter::Kind::HighPass},
                                     {"bandpass", Filter::Kind::BandPass}}) {
        Curve cutoff = element.Numbers(name, kFrequency);
        if (!cutoff.empty()) o.filters.push_back({kind, std::move(cutoff)});
    }
    return o;
}

int ReadKey(RecipeElement& element, const char* name, std::string_view fallback) {
    const auto key = ParseKey(element.Text(name, fallback));
    if (!key) element.Refuse(fmt::format("{} must be a note such as C4", name));
    return *key;
}

// The step comes from the caller in seconds, since a layer writes it directly and a track derives
// it from its bar. Swing stays 0 here; ReadTrack sets it afterwards.
Sequence ReadSequence(RecipeElement& element, float step, const Staff& staff) {
    return {.recipe = element.Text("on"),
            .notes = element.Locating([&] { return ParsePattern(element.Body(), staff); }),
            .step = step,
            .strum = element.Number("strum", 0, kUnit)};
}

// The part that layers and tracks have in common. Without "echo" both of its numbers are 0; a
// written feedback stops at 0.8, below unity.
Layer ReadMix(RecipeElement& element, decltype(Layer::source) source) {
    const auto echo = element.Tuple("echo", {kDuration, {0.01f, 0.8f}});
    return {.source = std::move(source),
            .gain = element.Number("gain", 1, kGain),
            .pitch = element.Number("pitch", 0, kSemitones),
            .echoDelay = echo[0],
            .echoFeedback = echo[1]};
}

decltype(Layer::source) ReadSource(RecipeElement& element) {
    // The tag itself names the wave. A tag that is no wave falls through to the two kinds of layer
    // that play another recipe, and any other is refused here.
    if (const auto wave = WaveOf(element.Tag())) return ReadOscillator(element, *wave);
    if (element.Tag() == "notes") return ReadSequence(element, element.Number("step", 0.1f, kDuration), {});
    if (element.Tag() != "use") element.Refuse(fmt::format("unknown layer <{}>", element.Tag()));
    Use use{element.Text("sound")};
    // The key stays unset without "note", so the empty fallback is not reached.
    if (element.Has("note")) use.key = ReadKey(element, "note", "");
    return use;
}

// Reads the timing of layers in instruments and effects. Tracks do not pass through here, so "at"
// or "repeat" on a track is refused, as "pan" or "send" is on a layer.
Layer ReadLayer(RecipeElement& element) {
    Layer layer = ReadMix(element, ReadSource(element));
    layer.at = element.Number("at", 0, kSeconds);
    // The range is checked before the fraction is cut off: 2.7 becomes 2, and the result is at
    // least 1.
    layer.repeat = static_cast<int>(element.Number("repeat", 1, {1, 200}));
    layer.every = element.Number("every", 0.1f, kDuration);
    layer.climb = element.Number("climb", 0, kSemitones);
    layer.scatter = element.Number("scatter", 0, {0, 24});
    layer.fade = element.Number("fade", 1, {0, 2});
    return layer;
}

EventParameter ReadParameter(RecipeElement& element) {
    EventParameter parameter{element.Text("name")};
    const auto read = [&](const char* name, Range range, Vec2& span) {
        const auto ends = element.Tuple(name, {range, range});
        // Tuple gives zeroes for an absent attribute, which would overwrite the parameter's own
        // default span.
        if (element.Has(name)) span = {ends[0], ends[1]};
    };
    read("volume", kUnit, parameter.volume);
    read("speed", {0.5f, 2}, parameter.speed);
    return parameter;
}

// Whatever is not a parameter is taken for a layer, and ReadSource refuses the tags it does not
// know.
void ReadLayers(RecipeElement& element, Recipe& recipe) {
    element.ReadChildren([&](RecipeElement& child) {
        if (child.Tag() == "parameter") {
            recipe.event.parameters.push_back(ReadParameter(child));
        } else {
            recipe.layers.push_back(ReadLayer(child));
        }
    });
}

// The family comes first because it supplies the fallbacks for loudness and duck: "bigwin" gives
// -10 and 8 unless the element writes its own.
void ReadEffect(RecipeElement& element, Recipe& recipe) {
    recipe.kind = Recipe::Kind::Effect;
    recipe.family = FindFamily(element.Text("family"));
    if (!recipe.family) {
        std::string names;
        for (const Family& family : kFamilies) names += fmt::format("{}{}", names.empty() ? "" : ", ", family.name);
        element.Refuse(fmt::format("family must be one of {}", names));
    }
    recipe.loudness = element.Number("loudness", recipe.family->loudness, kDecibels);
    recipe.event.duck = element.Number("duck", recipe.family->duck, {0, 40});
    recipe.reverb = element.Number("reverb", 0.1f, kUnit);
    recipe.room = element.Number("room", 0.8f, kRoom);
    recipe.event.is3D = element.Flag("positional");
    recipe.event.maxVoices = static_cast<int>(element.Number("voices", 2, {1, 16}));
    recipe.event.minGap = element.Number("gap", 0.05f, kSeconds);
    recipe.event.pitchSpread = element.Number("vary", 0, {0, 12});
    ReadLayers(element, recipe);
}

// Bars are written from 1 with both ends included, while the staff counts from 0: "3 6" gives
// firstBar 2 and 4 bars. Without "bars" the track spans the whole harmony.
Layer ReadTrack(RecipeElement& element, const Harmony& harmony, float barSeconds, float swing) {
    const auto range = element.Tuple("bars", {kBar, kBar});
    const int first = element.Has("bars") ? static_cast<int>(range[0]) : 1;
    const int last = static_cast<int>(element.Has("bars") ? range[1] : harmony.size());
    // This also refuses a track that comes before the chords: the harmony is then empty, so last
    // is 0 without "bars", and any written bar lies beyond the end.
    if (first > last || last > std::ssize(harmony))
        element.Refuse("the track's bars lie outside the <chords> above it");
    // The staff points at the caller's harmony and serves only while the pattern is parsed.
    const Staff staff{.stepsPerBar = static_cast<int>(element.Number("steps", 8, {1, 32})),
                      .firstBar = first - 1,
                      .bars = last - first + 1,
                      .lowestKey = ReadKey(element, "low", "C3"),
                      .harmony = &harmony};
    Sequence sequence = ReadSequence(element, barSeconds / staff.stepsPerBar, staff);
    constexpr int kQuaversPerBar = 8;
    // Swing reaches only tracks of eight steps to the bar; others keep 0.
    if (staff.stepsPerBar == kQuaversPerBar) sequence.swing = swing;
    Layer layer = ReadMix(element, std::move(sequence));
    layer.pan = element.Number("pan", 0, {-1, 1});
    layer.send = element.Number("send", 1, kGain);
    return layer;
}

void ReadMusic(RecipeElement& element, Recipe& recipe) {
    recipe.kind = Recipe::Kind::Music;
    recipe.loudness = element.Number("loudness", kMusicLoudness, kDecibels);
    recipe.reverb = element.Number("reverb", 0.3f, kUnit);
    recipe.room = element.Number("room", 2.2f, kRoom);
    recipe.event.loops = true;
    // Four beats at 100 a minute make a bar of 4 * 60 / 100 = 2.4 seconds.
    const float barSeconds = element.Number("beats", 4, {1, 12}) * 60 / element.Number("bpm", 100, {30, 240});
    const float swing = element.Number("swing", 0, {0, 0.5f});
    Harmony harmony;
    element.ReadChildren([&](RecipeElement& child) {
        // A second <chords> fails this test and ends in the refusal below. Tracks read the harmony
        // as they are met, so it has to come first.
        if (child.Tag() == "chords" && harmony.empty()) {
            harmony = child.Locating([&] { return ParseHarmony(child.Body()); });
        } else if (child.Tag() == "track") {
            recipe.layers.push_back(ReadTrack(child, harmony, barSeconds, swing));
        } else if (child.Tag() == "parameter") {
            recipe.event.parameters.push_back(ReadParameter(child));
        } else {
            child.Refuse("music holds one <chords>, then its <track> and <parameter> elements");
        }
    });
    // The harmony has one entry for each bar, so eight bars of 2.4 seconds loop after 19.2. With
    // no chords this is 0, but then no track was accepted and ReadRecipe refuses the recipe.
    recipe.loopSeconds = barSeconds * harmony.size();
}

Recipe ReadRecipe(RecipeElement& element, std::string_view bank) {
    Recipe recipe{
        .name = element.Text("name"), .bank = std::string(bank), .where = element.Where(), .text = element.Contents()};
    recipe.event.path = std::string(kEventPrefix) + recipe.name;
    if (element.Tag() == "instrument") {
        ReadLayers(element, recipe);
    } else if (element.Tag() == "sound") {
        ReadEffect(element, recipe);
    } else if (element.Tag() == "music") {
        ReadMusic(element, recipe);
    } else {
        element.Refuse(fmt::format("unknown recipe <{}>", element.Tag()));
    }
    // Parameters alone do not make a recipe.
    if (recipe.layers.empty()) element.Refuse("the recipe has nothing to play");
    return recipe;
}

// The target and its parameter are only names here; CheckReferences looks them up.
Alias ReadAlias(RecipeElement& element) {
    return {.name = element.Text("name"),
            .sound = element.Text("sound"),
            .parameter = element.Text("parameter", ""),
            .where = element.Where(),
            .value = element.Number("value", 0, kUnit),
            .isTransition = element.Flag("transition")};
}

}  // namespace

// The result points into the constant table, so recipes can keep it; null means an unknown name.
const Family* FindFamily(std::string_view name) {
    const auto found = std::ranges::find(kFamilies, name, &Family::name);
    return found == kFamilies.end() ? nullptr : &*found;
}

// The view points into the layer's own string and must not outlive it.
std::string_view Layer::Ingredient() const {
    if (const auto* use = std::get_if<Use>(&source)) return use->recipe;
    if (const auto* sequence = std::get_if<Sequence>(&source)) return sequence->recipe;
    return {};
}

void RecipeBook::AddSources(const PackRun& run, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // For "sounds/battle.xml" stem is 7 and extension 13, so the bank is the 6 characters
        // "battle". Without a slash, npos + 1 wraps to 0 and the name is taken from its start.
        const size_t stem = name.rfind('/') + 1, extension = name.rfind('.');
        Add(name.substr(stem, extension - stem), run.PathOf(name), run.Read(name));
    }
}

void RecipeBook::Add(std::string_view bank, std::string_view path, std::string_view xml) {
    const auto add = [this](auto& shelf, const auto& entry) {
        // emplace would silently keep the older entry under a taken name, so the check has to come
        // first.
        CheckNameIsFree(entry.name, entry.where);
        shelf.emplace(entry.name, entry);
    };
    RecipeElement::ReadFile(path, xml, [&](RecipeElement& element) {
        if (element.Tag() == "alias") {
            add(aliases, ReadAlias(element));
        } else {
            add(recipes, ReadRecipe(element, bank));
        }
    });
}

// Recipes and aliases share one set of names, across all files.
void RecipeBook::CheckNameIsFree(const std::string& name, const std::string& where) const {
    if (recipes.contains(name) || aliases.contains(name)) Fail("{}: the name \"{}\" is taken", where, name);
}

void RecipeBook::CheckReferences() const {
    for (const auto& [name, recipe] : recipes) CheckIngredients(recipe, 0);
    for (const auto& [name, alias] : aliases) {
        const auto sound = recipes.find(alias.sound);
        // Only recipes are searched, so an alias cannot name another alias. Instruments are
        // refused because they are not packed as sounds of their own.
        if (sound == recipes.end() || sound->second.kind == Recipe::Kind::Instrument) {
            Fail("{}: unknown sound \"{}\"", alias.where, alias.sound);
        }
        if (!alias.parameter.empty() && !sound->second.event.FindParameter(alias.parameter)) {
            Fail("{}: \"{}\" has no parameter \"{}\"", alias.where, alias.sound, alias.parameter);
        }
    }
}

// Follows ingredients down from one recipe. A chain without repeats has at most recipes.size()
// members, the last at depth size - 1, so a greater depth than the size proves a loop. With two
// recipes that use each other, depths 0 to 2 pass and 3 fails. The recipe named is the one reached
// at that depth, not necessarily the one started from.
void RecipeBook::CheckIngredients(const Recipe& recipe, size_t depth) const {
    if (depth > recipes.size()) Fail("{}: \"{}\" contains itself", recipe.where, recipe.name);
    for (const Layer& layer : recipe.layers) {
        if (layer.Ingredient().empty()) continue;
        const auto ingredient = recipes.find(layer.Ingredient());
        if (ingredient == recipes.end()) Fail("{}: unknown recipe \"{}\"", recipe.where, layer.Ingredient());
        CheckIngredients(ingredient->second, depth + 1);
    }
}

// Finds recipes but not aliases. The reference stays valid while the book keeps the entry, as map
// nodes do not move.
const Recipe& RecipeBook::At(std::string_view name) const {
    const auto found = recipes.find(name);
    if (found == recipes.end()) Fail("unknown recipe \"{}\"", name);
    return found->second;
}

// A recipe's own text holds just the names of its ingredients, so theirs is appended at every
// level; a change deep down then changes the result. The recursion ends only if no recipe contains
// itself, so CheckReferences must come first.
std::string RecipeBook::Fingerprint(const Recipe& recipe) const {
    std::string text = recipe.text;
    for (const Layer& layer : recipe.layers) {
        if (!layer.Ingredient().empty()) text += Fingerprint(At(layer.Ingredient()));
    }
    return text;
}

}  // namespace reef::synth
