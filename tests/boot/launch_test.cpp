// What takes several launches of the real client on one data folder.

#include <csignal>
#include <cstdio>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/resources/bundle.h"
#include "engine/resources/location.h"
#include "engine/resources/manifest.h"
#include "engine/resources/mount.h"
#include "engine/resources/source_pack.h"
#include "tools/pack/publish.h"

namespace reef {
namespace {

// A call of Play is a separate process on the same data folder, so the cache and the login that
// one launch leaves are what the next one starts from. The folder belongs to a single test.
class Launches : public testing::Test {
protected:
    /// Plays the script in a new client. With `killWhenItSpeaks`, the first line that it says is its last.
    int Play(const std::string& script, bool killWhenItSpeaks = false) {
        const std::string program = Files::ProgramDir() + "/reefshot-drive", file = work / "script.lua";
        const std::string data = work / "data", shots = work / "shots";
        Files::Write(file, script);
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        const pid_t child = fork();
        if (child == 0) {
            // A client must not outlive a test that dies: the kernel kills it along with its
            // parent.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Without the planned kill the client keeps the test's own output, so its messages
            // stay visible.
            if (killWhenItSpeaks) dup2(output[1], STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), file.c_str(), "--data-dir", data.c_str(), "--out", shots.c_str(),
                  nullptr);
            // Reached only when execl fails. _exit leaves the copied buffers and exit handlers of
            // the test process alone, and the caller gets 127 << 8 = 32512, not 0.
            _exit(127);
        }
        // The parent gives up its writing end; otherwise the read below would wait forever for a
        // client that ended without a word.
        close(output[1]);
        if (char first = 0; killWhenItSpeaks && read(output[0], &first, 1) == 1) kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(output[0]);
        // This is the raw status of waitpid: 0 stands for a normal exit with code 0, and
        // WIFSIGNALED tells a kill from an exit.
        return status;
    }

    std::string Cache() const { return work / "data/cache/Sandbox/CacheFiles"; }

    /// A copy of the packed folder, one version on and properly signed, with one more service in its module and
    /// with content in the second room's group.
    std::string PublishService(const std::string& script) const {
        const std::string folder = work / "next";
        const std::string module = *AssetNameAt("Assets/Qhx/GameData/GameData");
        const auto shipped = ReadPackedManifest(PackedFolder());
        std::vector<BundleInfo> bundles = shipped->Bundles();
        // Bundles other than the module's are copied byte for byte and keep their hash, which is
        // also their file name, so the patch does not change them.
        for (BundleInfo& info : bundles) {
            std::string bytes = Files::Read(Files::Inside(PackedFolder(), info.hash));
            // Takes the module's bundle apart, adds the script to its sources and builds it anew
            // from its assets, which have to be compressed again. New bytes mean a new hash and
            // size, and the manifest must carry these.
            if (info.hash == shipped->BundleOf(module)->hash) {
                const auto bundle = Bundle::Open(Files::Inside(PackedFolder(), info.hash), info.hash);
                auto sources = SourcePack::Decode(bundle->Read(module));
                sources["services/patched.lua"] = script;
                std::map<std::string, std::string> assets;
                for (const std::string& name : info.assets) {
                    assets[name] = CompressAsset(name == module ? SourcePack::Encode(sources) : bundle->Read(name));
                }
                bytes = Bundle::Build({assets.begin(), assets.end()});
                info.hash = Crypto::Sha256Hex(bytes);
                info.size = std::ssize(bytes);
            }
            Files::Write(Files::Inside(folder, info.hash), bytes);
        }
        const std::string art = CompressAsset("art"), room = Bundle::Build({{"rooms/extra", art}});
        bundles.push_back({"room", "game2", Crypto::Sha256Hex(room), std::ssize(room), false, {"rooms/extra"}});
        Files::Write(Files::Inside(folder, bundles.back().hash), room);

        // The order matters from here: the manifest lists the final hashes, the signature covers
        // the manifest, and the version file holds the hash of the signed text.
        const Manifest next(shipped->Version() + 1, bundles);
        const std::string manifest = next.Sign(SigningKey(Files::ProgramDir() + "/../pack/signing.key"));
        Files::Write(Files::Inside(folder, kManifestFile), manifest);
        Files::Write(Files::Inside(folder, kVersionFile),
                     ContentVersion{next.Version(), Crypto::Sha256Hex(manifest)}.Text());
        // The shipped public key goes along unchanged, so the signing key has to be its
        // counterpart.
        Files::Write(Files::Inside(folder, kPublicKeyFile), Files::Read(Files::Inside(PackedFolder(), kPublicKeyFile)));
        return folder;
    }

    Files::TempFolder work;
};

TEST_F(Launches, TheSecondDownloadsNothingAndLogsInByItself) {
    ASSERT_EQ(Play("login() standin.set { gold = 4321 }"), 0);
    // This script does not call login(), and five files are marked as missing before it waits.
    // Reaching the lobby thus shows that the first launch left enough behind; its 4321 gold
    // appears as 4,321.
    EXPECT_EQ(Play(R"(
        for _, file in ipairs { "manifest", "base", "login", "game", "lobby" } do standin.missing(file) end
        wait_scene("lobby", 30)
        wait_until(function() return text "textGold" == "4,321" end)
    )"),
              0);
}

TEST_F(Launches, AChangedScriptArrivesByPatchAloneButNotTampered) {
    // KeepAcrossScenes lets the object that the service makes survive until the lobby, where the
    // third launch looks for it.
    const std::string serve =
        "standin.serve '" + PublishService("World.KeepAcrossScenes(World.Create 'patched')") + "'\n";
    ASSERT_EQ(Play("login() assert(not find 'patched')"), 0);
    // A damaged base file must hold the client at the launcher, before the new service has run.
    ASSERT_EQ(Play(serve + R"(
        expect_errors "文件下载失败"
        standin.corrupt "base"
        wait("BtnGreen", 60)
        assert(scene() == "launcher" and not find "patched")
    )"),
              0);
    // The same folder, now undamaged, gets the client through on the data that the failed launch
    // left.
    ASSERT_EQ(Play(serve + "wait_scene('lobby', 30) wait 'patched'"), 0);
}

TEST_F(Launches, ARoomIsEnteredOnlyOnceItsGroupHasArrived) {
    // The added service is empty here; the patch is wanted for its game2 bundle. While that is
    // missing, a tap on the room still leaves enterRoomId at 0 after two seconds. Once it is
    // mended, the game scene follows without a second tap.
    EXPECT_EQ(Play("standin.serve '" + PublishService("") + R"('
        standin.set { weapon = 2114, gold = 50000 }
        standin.missing "game2"
        login()
        assert(find "room_28002/download_waiting/download" and find "room_28005/download_waiting/download")
        tap "room_28002"
        sleep(2)
        assert(text "room_28002/download_waiting/size" == "1\nMB" and Logic.enterRoomId == 0)
        shot "room_download"
        standin.mend()
        wait_until(function() return SceneLoading.NextSceneName == "game" end, 60)
        assert(Logic.enterRoomId == 28002)
    )"),
              0);
}

TEST_F(Launches, AKillDuringTheDownloadLeavesACacheThatRecovers) {
    // The missing game file keeps the download from finishing, and the endless loop holds the
    // client in place after its first line until the kill arrives.
    const int status = Play(R"(
        standin.missing "game"
        tap "btnAgree"
        local bar = wait "bootSlider":GetComponent "Slider"
        wait_until(function() return bar.value > 0 end)
        say "downloading"
        while true do end
    )",
                            true);
    // A script that failed would exit by itself; the signal proves that the client was cut off
    // while downloading.
    ASSERT_TRUE(WIFSIGNALED(status));

    // Worse than any kill can leave it: one bundle under its proper name is cut short.
    const BundleInfo victim = ReadPackedManifest(PackedFolder())->InGroups(std::array{std::string("login")}).at(0);
    Files::Write(Files::Inside(Cache(), victim.hash), "cut short");
    ASSERT_EQ(Play("login()"), 0);
    // A name that equals the hash of its content shows that the short bundle was replaced and that
    // no partial file is left in the listing.
    for (const std::string& name : Files::List(Cache())) {
        EXPECT_EQ(Crypto::Sha256Hex(Files::Read(Files::Inside(Cache(), name))), name);
    }
}

}  // namespace
}  // namespace reef
