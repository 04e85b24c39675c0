// Damaged files: each is either read or refused with an Error that says why. These say most under the sanitizers.

#include "engine/io/files.h"

#include <gtest/gtest.h>

#include "config/store.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/crypto.h"
#include "engine/io/prefs.h"
#include "engine/io/zip.h"
#include "engine/resources/bundle.h"
#include "engine/resources/content.h"
#include "engine/resources/manifest.h"
#include "engine/scene/template.h"
#include "engine/text/encoding.h"
#include "engine/text/strings.h"
#include "tests/support/packed_content.h"
#include "tools/hostile/mutator.h"

namespace reef {
namespace {

// Each test starts from a sound sample, damages it anew every round and hands it to a reader.
// Reading it and refusing it both pass; a crash, an exception without a message or a broken check
// after reading does not.
class HostileFiles : public testing::Test {
protected:
    // Keeps warnings of many rounds off the output. Observers still receive them, which the
    // preferences test relies on.
    HostileFiles() { Log::SetPrintLevel(Log::Level::Error); }
    // Without a single refusal the rounds prove nothing, so a test that bypasses Accepts must
    // count its refusals itself.
    void TearDown() override { EXPECT_GT(refusals, 0) << "the damage did not reach the reader"; }

    template <class Read>
    bool Accepts(Read read) {
        try {
            read();
            return true;
        } catch (const std::exception& error) {
            EXPECT_STRNE(error.what(), "");
            ++refusals;
            return false;
        }
    }

    // current_test_info() is null outside a running test, so the fixture can only be built while
    // gtest runs one.
    Mutator mutator{testing::UnitTest::GetInstance()->current_test_info()->name()};
    Files::TempFolder folder;
    int refusals = 0;
};

TEST_F(HostileFiles, Tables) {
    constexpr size_t kRowsKept = 6;
    MountPackedContent();
    std::map<std::string, std::string> sound;
    for (const std::string& file : Content::List("tables/")) {
        const std::string name = file.substr(file.find('/') + 1), text = Content::Read(file).value();
        std::vector<std::string> lines = Strings::Tokens(text, "\n");
        // Comments go first, so that they do not use up the rows kept below.
        std::erase_if(lines, [](const std::string& line) { return line.starts_with('#'); });
        if (name.ends_with(".tsv") && lines.size() > kRowsKept) lines.resize(kRowsKept);
        // The key is the name without folder or extension, as Load asks for it: "tables/a.tsv"
        // becomes "a".
        sound[name.substr(0, name.find('.'))] = Strings::Join(lines, "\n");
    }
    const auto load = [](const std::map<std::string, std::string>& tables) {
        Config::Store().Load([&](std::string_view name) { return tables.at(std::string(name)); });
    };
    // The shortened tables must load as they are, or the refusals below could come from the
    // trimming and not from the damage.
    ASSERT_NO_THROW(load(sound));
    for (int round = Rounds(100, 50'000); round > 0; --round) {
        // A fresh copy each round, so damage does not add up and just one table is hit at a time.
        auto tables = sound;
        std::string& victim = tables.at(mutator.Pick(sound).first);
        victim = mutator.Text(victim);
        Accepts([&] { load(tables); });
    }
}

TEST_F(HostileFiles, Templates) {
    MountPackedContent();
    for (const std::string& file : Content::List("ui/")) {
        if (!file.ends_with(".xml")) continue;
        const std::string sound = Content::Read(file).value();
        // Named after the file, so its damage does not depend on the templates handled before it.
        Mutator own(file);
        for (int round = Rounds(2, 300); round > 0; --round) Accepts([&] { Template::Compile(own.Text(sound), file); });
    }
}

TEST_F(HostileFiles, Manifests) {
    const auto keys = Crypto::Ed25519Generate();
    const std::string hash = Crypto::Sha256Hex("bundle");
    const std::string sound =
        Manifest(3, {{"ui", "base", hash, 10, true, {"a", "b"}}, {"fish", "game", hash, 20}}).Sign(keys.privateKey);
    // The text starts at the newline after the signature, which JSON skips as white space.
    const Json catalogue = Json::Parse(sound.substr(sound.find('\n')));
    const auto sign = [&](const std::string& text) {
        return HexEncode(Crypto::Ed25519Sign(keys.privateKey, text)) + "\n" + text;
    };
    // Shows that the hand-made signature is accepted, so that refusals of altered trees are due to
    // their content.
    ASSERT_NO_THROW(Manifest::Verify(sign(catalogue.Dump()), keys.publicKey));

    for (int round = Rounds(300, 50'000); round > 0; --round) {
        Accepts([&] {
            const Manifest believed = Manifest::Verify(mutator.Bytes(sound), keys.publicKey);
            // Ed25519 gives the same signature for the same key and text, so a manifest that
            // passes must sign back to the very bytes of the sound one.
            EXPECT_EQ(believed.Sign(keys.privateKey), sound);
        });
        // Even the key's owner cannot name a file outside the cache.
        Accepts([&] {
            // Signed after the damage, so the signature holds and the checks on the fields
            // themselves are reached.
            const Manifest believed = Manifest::Verify(sign(mutator.Tree(catalogue).Dump()), keys.publicKey);
            for (const BundleInfo& bundle : believed.Bundles()) EXPECT_TRUE(IsDigest(bundle.hash)) << bundle.hash;
        });
        Accepts([&] { ContentVersion::Parse(mutator.Text(ContentVersion{3, hash}.Text())); });
    }
}

TEST_F(HostileFiles, Bundles) {
    const std::string first = CompressAsset(std::string(300, 'a')), second = CompressAsset("<Node/>");
    const std::string sound = Bundle::Build({{"first", first}, {"second", second}}), path = folder / "bundle";
    for (int round = Rounds(150, 50'000); round > 0; --round) {
        const std::string damaged = mutator.Bytes(sound);
        Files::Write(path, damaged);
        // Checked against the sound digest, only unchanged bytes may open. The comparison allows
        // for a round whose damage changes nothing.
        EXPECT_EQ(Bundle::Open(path, Crypto::Sha256Hex(sound)) != nullptr, damaged == sound);
        Accepts([&] {
            // With the digest of the damaged bytes the checksum matches, so the parser itself has
            // to cope with the damage.
            if (const auto bundle = Bundle::Open(path, Crypto::Sha256Hex(damaged)))
                for (const char* name : {"first", "second"}) bundle->Read(name);
        });
    }
}

TEST_F(HostileFiles, ZipFiles) {
    const std::string text(200, 'z');
    const ZipInput files[] = {{"a.txt", text}, {"folder/b.txt", text}};
    const std::string sound = WriteZip(files);
    for (int round = Rounds(1000, 100'000); round > 0; --round) {
        Accepts([&] {
            const ZipReader zip(mutator.Bytes(sound));
            for (const ZipReader::Entry& entry : zip.Entries()) zip.Read(entry, text.size());
        });
    }
}

TEST_F(HostileFiles, PreferencesFallBackToTheDefaults) {
    // All three values differ from the defaults asked for below, so a fallback can be told from a
    // successful read.
    const std::string sound = R"({"level": 2, "volume": 0.5, "name": "海风"})", path = folder / "prefs.json";
    std::vector<std::string> warnings;
    Log::Observe([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    for (int round = Rounds(150, 50'000); round > 0; --round) {
        const std::string damaged = mutator.Text(sound);
        Files::Write(path, damaged);
        // Removes the copy set aside in the round before, so that the one found below must come
        // from this round.
        Files::Remove(path + ".damaged");
        warnings.clear();
        Prefs::Open(path);
        const auto values =
            std::tuple(Prefs::GetInt("level", 7), Prefs::GetFloat("volume", 1), Prefs::GetString("name"));
        // Text that is still a JSON object may rightly hold other values, so only the rest must
        // give the defaults. The getters have already run on it, whatever types the damage left.
        if (const auto parsed = Json::TryParse(damaged); parsed && parsed->IsObject()) continue;
        ++refusals;
        EXPECT_EQ(values, std::tuple(7, 1.f, std::string())) << damaged;
        ASSERT_EQ(warnings.size(), 1u) << damaged;
        EXPECT_NE(warnings[0].find(path + ".damaged"), std::string::npos) << warnings[0];
        // The damaged text is set aside byte for byte, so the player's settings can still be
        // recovered by hand.
        EXPECT_EQ(Files::TryRead(path + ".damaged"), damaged);
        // Nothing is written over it until there is something new to keep.
        Prefs::Save();
        EXPECT_EQ(Files::Read(path), damaged);
    }
    Log::Observe({});
}

}  // namespace
}  // namespace reef
