/*
 * Packs the sound recipes into banks and writes the map from sound names to engine events.
 * PackSounds reads and checks the whole book, then queues one job for each bank; the jobs share
 * the book and do the synthesis and encoding when they run.
 */
#include <memory>

#include "core/audio/event_map.h"
#include "tools/pack/sound/loudness.h"
#include "tools/pack/sound/synthesiser.h"
#include "tools/pack/sound/vorbis_encoder.h"
#include "tools/pack/step.h"

namespace reef::synth {
namespace {

using Book = std::shared_ptr<const RecipeBook>;
using BankRecipes = std::vector<const Recipe*>;

constexpr std::string_view kFolder = "sounds", kExtension = ".xml";

/// A file's effects share the bank of its name. Each piece of music gets its own, so that they are made in parallel.
std::map<std::string, BankRecipes> SortIntoBanks(const RecipeBook& book) {
    // Instruments get no bank; they are heard through the recipes that use them. The pointers lead
    // into the book's map and hold while the book lives.
    std::map<std::string, BankRecipes> banks;
    for (const auto& [name, recipe] : book.Recipes()) {
        if (recipe.kind == Recipe::Kind::Effect) banks[recipe.bank].push_back(&recipe);
        if (recipe.kind == Recipe::Kind::Music) banks[name].push_back(&recipe);
    }
    return banks;
}

void QueueBank(PackRun& run, const Book& book, const std::string& bank, const BankRecipes& recipes) {
    const std::string asset = std::string(kFolder) + "/" + bank + ".bank";
    const std::string code = run.CodeDigest("tools/pack/sound") + std::string(kBankSignature);
    // The key covers the sound code, the bank format, the asset's name and the text of all that
    // the recipes use, so a change in any of them gives a new key.
    std::string key = code + asset;
    for (const Recipe* recipe : recipes) key += book->Fingerprint(*recipe);
    // Capturing by value copies the shared pointer, which keeps the book, and so the recipe
    // pointers, alive after PackSounds returns.
    run.Queue({key, [=] {
                   std::vector<SoundEvent> events;
                   for (const Recipe* recipe : recipes) {
                       const Channels sound = Synthesise(*book, *recipe);
                       // The recipe is shared and constant, so its event is copied before the
                       // length and the samples are filled in.
                       SoundEvent& event = events.emplace_back(recipe->event);
                       event.seconds = static_cast<float>(sound[0].size()) / kSampleRate;
                       event.vorbis = EncodeVorbisUnder(sound, kEncodedPeakCeiling);
                   }
                   return std::vector<PackedAsset>{{asset, WriteSoundBank(events)}};
               }});
}

void PackSounds(PackRun& run) {
    const auto book = std::make_shared<RecipeBook>();
    book->AddSources(run, run.Take(kFolder, kExtension));
    // Must precede the loops below: Fingerprint would not end on a recipe that contains itself,
    // and At would fail on an alias of an unknown sound.
    book->CheckReferences();

    AudrixSound::AudrixEventMapScriptable map;
    for (const auto& [bank, recipes] : SortIntoBanks(*book)) {
        QueueBank(run, book, bank, recipes);
        map.bankNames.push_back(bank);
        for (const Recipe* recipe : recipes)
            map.audrixEventMap.push_back({recipe->name, {.eventName = recipe->event.path}});
    }
    // An alias leads to its target's event and adds no audio.
    for (const auto& [name, alias] : book->Aliases()) {
        map.audrixEventMap.push_back(
            {name, {alias.isTransition, book->At(alias.sound).event.path, alias.parameter, alias.value}});
    }
    run.Emit(std::string(kFolder) + "/" + std::string(AudrixSound::kEventMapName) + ".json", map.ToJson());
}

const PackStep kStep{"sounds", PackSounds};

}  // namespace
}  // namespace reef::synth
