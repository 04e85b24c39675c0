// The packed sounds as a player hears them: each family at its place in the mix, and no clipping.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/audio/sound_bank.h"
#include "engine/resources/content.h"
#include "tests/support/packed_content.h"
#include "tools/pack/sound/loudness.h"
#include "tools/pack/sound/recipe.h"
#include "tools/pack/sound/vorbis_encoder.h"

namespace reef::synth {
namespace {

constexpr std::string_view kMusic = "music";
// Used negated: minus infinity lies under any ceiling, so a row without a peak of its own passes
// the peak check and leaves the highest peak alone.
constexpr double kNoPeak = std::numeric_limits<double>::infinity();

/// How far above the music's loudest moment each family must stay; music itself keeps to its level over the loop.
constexpr double kMusicTolerance = 2, kSpreadInFamily = 6, kHighestPeak = -1;
// Margins in loudness units. With the music's loudest moment at -20 LUFS, a click must reach -17
// and a bigwin -11. A family missing here is held to the peak limit alone.
const std::map<std::string_view, double> kClearance{{"click", 3},  {"shot", 3},      {"cue", 3},
                                                    {"reward", 5}, {"explosion", 5}, {"bigwin", 9}};

// The folder is relative, so the test must run from the directory that holds content/. References
// are checked after the last file is in, because a recipe may name one from a file read later.
RecipeBook ContentRecipes() {
    RecipeBook book;
    for (const auto& entry : std::filesystem::directory_iterator("content/sounds")) {
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        book.Add(entry.path().stem().string(), entry.path().string(), text.str());
    }
    book.CheckReferences();
    return book;
}

struct Measure {
    std::string name, family;
    double loudness = 0, peak = 0;
};

/// Every sound of the packed banks, its loudness measured as its family is judged: music over its loop, effects by
/// their loudest 400 ms.
std::vector<Measure> MeasurePackedSounds(const RecipeBook& book) {
    MountPackedContent();
    std::vector<Measure> measures;
    std::set<std::string> banks;
    // Effects share the bank that they name, while a piece of music has a bank under its own name.
    // The set keeps a shared bank from being measured twice.
    for (const auto& [name, recipe] : book.Recipes()) {
        if (recipe.kind == Recipe::Kind::Effect) banks.insert(recipe.bank);
        if (recipe.kind == Recipe::Kind::Music) banks.insert(name);
    }
    for (const std::string& bank : banks) {
        const auto bytes = Content::Read("sounds/" + bank + ".bank");
        // A missing bank fails the test but counts as empty, so the other banks are still
        // measured.
        if (!bytes) ADD_FAILURE() << "no packed bank " << bank;
        for (const SoundEvent& event : bytes ? ReadSoundBank(*bytes) : std::vector<SoundEvent>{}) {
            // An event's path is the prefix followed by the recipe's name.
            const Recipe& recipe = book.At(event.path.substr(kEventPrefix.size()));
            const Channels sound = DecodeVorbis(event.vorbis);
            const bool isMusic = recipe.kind == Recipe::Kind::Music;
            measures.push_back({recipe.name, std::string(isMusic ? kMusic : recipe.family->name),
                                isMusic ? Integrated(sound, true) : MomentaryMax(sound), TruePeak(sound)});
            // Music gets a second row in a family of its own, because effects must be heard over
            // its loudest moment and not over its average. Its peak is already in the first row.
            if (isMusic) measures.push_back({recipe.name, "music (loudest 400 ms)", MomentaryMax(sound), -kNoPeak});
        }
    }
    return measures;
}

// Takes its own copy to sort. For an even count it gives the upper of the two middle values: 1, 2,
// 3, 4 gives 3.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

TEST(Mix, EveryFamilyKeepsItsPlaceAboveTheMusicAndNothingClips) {
    const RecipeBook book = ContentRecipes();
    const std::vector<Measure> measures = MeasurePackedSounds(book);
    std::map<std::string, std::vector<double>> families;
    for (const Measure& measure : measures) families[measure.family].push_back(measure.loudness);
    // Without this stop, the lookup below would create an empty family, and an empty range has no
    // maximum.
    ASSERT_TRUE(families.contains("music (loudest 400 ms)"));
    const double loudestMusic = std::ranges::max(families["music (loudest 400 ms)"]);

    for (const auto& [family, values] : families) {
        std::cout << fmt::format("{:<24} {:>3} sounds, LUFS {:6.1f} to {:6.1f}, median {:6.1f}\n", family,
                                 values.size(), std::ranges::min(values), std::ranges::max(values), Median(values));
    }
    double highestPeak = -kNoPeak;
    for (const Measure& m : measures) {
        highestPeak = std::max(highestPeak, m.peak);
        EXPECT_LE(m.peak, kHighestPeak) << m.name << " peaks too high (dBTP)";
        if (m.family == kMusic) {
            std::cout << fmt::format("{:<36} {:6.1f} LUFS, peak {:5.1f} dBTP\n", m.name, m.loudness, m.peak);
            EXPECT_NEAR(m.loudness, kMusicLoudness, kMusicTolerance) << m.name;
        } else if (const auto clearance = kClearance.find(m.family); clearance != kClearance.end()) {
            // The first check is a floor under each sound; the second keeps it within 6 of its
            // family's median in either direction, so that no sound jumps out among its like.
            EXPECT_GE(m.loudness, loudestMusic + clearance->second) << m.name << " is lost under the music";
            EXPECT_NEAR(m.loudness, Median(families[m.family]), kSpreadInFamily) << m.name << " stands apart";
        }
    }
    std::cout << fmt::format("music's loudest 400 ms {:.1f} LUFS; highest true peak {:.1f} dBTP\n", loudestMusic,
                             highestPeak);
    // Every family is there, so that a renamed one cannot slip past the bands.
    for (const auto& [family, clearance] : kClearance) EXPECT_TRUE(families.contains(std::string(family))) << family;
}

/// A tune in a recipe: what it is played on and the steps between its notes, so that it is the same tune in any key.
std::string Motif(const Sequence& sequence) {
    std::string motif;
    std::optional<int> first;
    for (const Note& note : sequence.notes) {
        if (!note.key) continue;
        if (!first) first = note.key;
        // Keys 60, 64, 67 and keys 62, 66, 69 both give " 0 4 7". Rhythm is left out, so the same
        // steps at another pace count as the same tune.
        motif += fmt::format(" {}", *note.key - *first);
    }
    return first ? sequence.recipe + ":" + motif : "";
}

TEST(Mix, NoTwoFeaturesShareAWinSting) {
    const RecipeBook book = ContentRecipes();
    std::map<std::string, std::string> ownerOfMotif;
    int stings = 0;
    for (const auto& [name, recipe] : book.Recipes()) {
        // Recipes without a family must be passed over first, since the names are read through
        // that pointer.
        if (!recipe.family || (recipe.family->name != "reward" && recipe.family->name != "bigwin")) continue;
        for (const Layer& layer : recipe.layers) {
            const auto* sequence = std::get_if<Sequence>(&layer.source);
            const std::string motif = sequence ? Motif(*sequence) : "";
            if (motif.empty()) continue;
            ++stings;
            // The first recipe to use a motif stays its owner. Others in the same bank may repeat
            // it; the slash in the comparison keeps bank "sea" from passing for "seaside".
            const auto [owner, isNew] = ownerOfMotif.try_emplace(motif, recipe.bank + "/" + name);
            EXPECT_TRUE(isNew || owner->second.starts_with(recipe.bank + "/"))
                << recipe.bank << "/" << name << " plays the sting of " << owner->second << " (" << motif << ")";
        }
    }
    // Guards against an empty pass: if the families or sequences were no longer recognised, the
    // loop would compare nothing and still succeed.
    EXPECT_GT(stings, 20);
}

}  // namespace
}  // namespace reef::synth
