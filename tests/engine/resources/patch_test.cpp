/*
 * Plays content updates from end to end against a web server on the local machine. The fixture
 * packs a small project, copies that first pack to a client folder as the shipped content, and
 * serves whatever the pack folder holds at the moment of a request. A test starts a run of the
 * game with Launch, takes the newest manifest with UpdateManifest and downloads a group with
 * Fetch, in that order, then reads content to see which release is in force. The clock is
 * simulated, so retry pauses pass without sleeping.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/base/clock.h"
#include "engine/io/crypto.h"
#include "engine/resources/mount.h"
#include "engine/resources/package_downloader.h"
#include "engine/resources/patch_manager.h"
#include "tests/support/pack_project.h"
#include "tests/support/test_web_server.h"
#include "tools/pack/publish.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Lets the requests in flight arrive, and any pause before a retry pass.
void Wait() {
    FinishHttp();
    Clock::Advance(60);
}

/// A client that shipped with the first pack of a project, and a content network that serves the latest.
class Patching : public testing::Test {
protected:
    Patching() {
        Clock::Simulate(0);
        Files::UseDataDir(client / "data");
        // The game folder has no line here, and its bundle lands in the group base, the name the
        // tests fetch it by.
        project.Write("content/groups/all.tsv", "boot/\tbuiltin\nlobby/\tlobby\n");
        project.Write("content/boot/logo.txt", "logo");
        project.Write("content/lobby/hall.txt", "hall");
        Release("first");
        for (const std::string& file : Files::List(project.Packed()))
            Files::Write(client / ("packed/" + file), Files::Read(Served(file)));
        Settings::Set("content.folder", client / "packed");

        server.Get("/cdn/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            const auto file = Files::TryRead(Served(request.matches[1].str()));
            response.status = file ? 200 : 404;
            response.set_content(file.value_or(""), "application/octet-stream");
        });
        root = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Patching() override {
        Modules::Shutdown();
        Http::Shutdown();
        // stop ends the listening call, without which join would wait for ever; a thread destroyed
        // while still joinable would end the program.
        server.stop();
        serving.join();
    }

    // Changes one file and packs again, so from one release to the next only the bundle with the
    // rules gets a new hash.
    void Release(std::string_view rules) {
        project.Write("content/game/rules.txt", rules);
        EXPECT_THAT(project.Pack().problems, testing::IsEmpty());
    }

    std::string Served(std::string_view file) const { return Files::Inside(project.Packed(), file); }
    // Asks the pack that is served now, so a test that needs the old bundle's name has to take it
    // before the next Release.
    std::string RulesHash() const { return ReadPackedManifest(project.Packed())->BundleOf("game/rules.txt")->hash; }

    // Flips one bit and keeps the length, so a size check alone would not notice. A second call on
    // the same file restores it. A file shorter than three bytes makes at throw, since the
    // subtraction wraps round.
    static void Tamper(const std::string& path) {
        std::string bytes = Files::Read(path);
        bytes.at(bytes.size() - 3) ^= 1;
        Files::Write(path, bytes);
    }

    // Stands for a restart of the game: the modules are made anew while the cache on disk stays. A
    // folder other than /cdn gives a default server that answers 404, with the fallback still
    // good.
    PatchManager& Launch(const std::string& defaultFolder = "/cdn") {
        Modules::Shutdown();
        auto& patcher = Modules::Create<PatchManager>(PatchManager::HostParameters{
            .ignoreResourceVersion = true, .defaultServer = root + defaultFolder, .fallbackServer = root + "/cdn"});
        EXPECT_TRUE(patcher.Initialize()->Succeeded());
        return patcher;
    }

    static PatchOperation UpdateManifest() {
        const auto operation = PatchManager::Instance().UpdateManifest(0, 30);
        for (; !operation->IsDone(); Modules::Update()) Wait();
        return *operation;
    }

    bool Fetch(const std::string& group) {
        const auto downloader = PatchManager::Instance().CreateDownloader({group}, 2, 3);
        downloader->onFileFailed = [this](const std::string& name) { failedFiles.push_back(name); };
        downloader->onProgress = [this](int total, int done, int64_t totalBytes, int64_t doneBytes) {
            complete = done == total && doneBytes == totalBytes;
        };
        for (downloader->Start(); !downloader->IsFinished(); downloader->Update()) Wait();
        return downloader->State() == DownloadState::Succeed;
    }

    void LaunchAndPatch() {
        Launch();
        EXPECT_TRUE(UpdateManifest().Succeeded());
        EXPECT_TRUE(Fetch("base"));
    }

    PackProject project;
    Files::TempFolder client;
    httplib::Server server;
    std::thread serving;
    std::string root;
    std::atomic<int> requests = 0;
    std::vector<std::string> failedFiles;
    bool complete = false;
};

TEST_F(Patching, AFirstLaunchFetchesByGroupAndASecondOnlyTheVersion) {
    Launch();
    EXPECT_EQ(Content::Read("boot/logo.txt"), "logo");
    // The shipped folder holds the whole pack, yet before a manifest is fetched only the builtin
    // group can be read in this mode.
    EXPECT_FALSE(Content::Exists("game/rules.txt"));

    LaunchAndPatch();
    EXPECT_TRUE(complete);
    EXPECT_EQ(Content::Read("game/rules.txt"), "first");
    EXPECT_FALSE(Content::Exists("lobby/hall.txt"));
    EXPECT_TRUE(Fetch("lobby"));
    EXPECT_EQ(Content::Read("lobby/hall.txt"), "hall");

    requests = 0;
    LaunchAndPatch();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(Content::Read("lobby/hall.txt"), "hall");
}

TEST_F(Patching, ANewReleaseReplacesOnlyItsBundle) {
    LaunchAndPatch();
    const std::string oldBundle = PatchManager::CacheFolder() + "/" + RulesHash();
    Release("second");
    requests = 0;
    LaunchAndPatch();
    // The version file, the new manifest and the one bundle whose hash changed.
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(Content::Read("game/rules.txt"), "second");
    EXPECT_EQ(PatchManager::Instance().ResourceVersion(), 2);

    EXPECT_TRUE(Files::Exists(oldBundle));
    PatchManager::Instance().ClearUnusedCacheFiles();
    EXPECT_FALSE(Files::Exists(oldBundle));
    Launch();
    EXPECT_EQ(Content::Read("game/rules.txt"), "second");
}

TEST_F(Patching, ATamperedBundleIsRefusedAndTheLastGoodContentKept) {
    LaunchAndPatch();
    Release("second");
    Tamper(Served(RulesHash()));

    ASSERT_TRUE(UpdateManifest().Succeeded());
    requests = 0;
    EXPECT_FALSE(Fetch("base"));
    // One attempt and the three retries that Fetch allows.
    EXPECT_EQ(requests, 4);
    EXPECT_THAT(failedFiles, ElementsAre("base:game"));
    // The newer manifest is known by now but its bundle never arrived, so the cleanup has to count
    // the first release's bundle as still in use.
    PatchManager::Instance().ClearUnusedCacheFiles();
    EXPECT_EQ(Content::Read("game/rules.txt"), "first");
    Launch();
    EXPECT_EQ(Content::Read("game/rules.txt"), "first");

    Tamper(Served(RulesHash()));  // back again
    LaunchAndPatch();
    EXPECT_EQ(Content::Read("game/rules.txt"), "second");
}

TEST_F(Patching, OnlyAManifestSignedForTheTrustedKeyIsBelieved) {
    LaunchAndPatch();
    Release("second");
    Tamper(Served("manifest"));
    EXPECT_THAT(UpdateManifest().error, HasSubstr("signature"));

    const auto stranger = Crypto::Ed25519Generate();
    Files::Write(Served("manifest"), Manifest(2, {}).Sign(stranger.privateKey));
    EXPECT_THAT(UpdateManifest().error, HasSubstr("signature"));
    EXPECT_EQ(PatchManager::Instance().ResourceVersion(), 1);
    EXPECT_EQ(Content::Read("game/rules.txt"), "first");

    // The hash serves as a file name in the cache folder, so ../prefs.json would lead out of it.
    // The same key pair signs and verifies, which rules out a bad signature as the reason for the
    // throw.
    const Manifest escaping(2, {{.name = "a", .group = "base", .hash = "../prefs.json", .size = 1}});
    EXPECT_ANY_THROW(Manifest::Verify(escaping.Sign(stranger.privateKey), stranger.publicKey));
}

TEST_F(Patching, RecoversFromADamagedCacheAndADeadServer) {
    LaunchAndPatch();
    const std::string cached = PatchManager::CacheFolder() + "/" + RulesHash();
    Files::Write(cached, Files::Read(cached).substr(0, 40));
    Files::Write(cached + ".partial", "cut short");

    Launch("/gone");
    EXPECT_FALSE(Content::Exists("game/rules.txt"));
    EXPECT_FALSE(Files::Exists(cached + ".partial"));
    // The first call meets the default server's 404; the next one gets its answer from the
    // fallback.
    EXPECT_FALSE(UpdateManifest().Succeeded());
    EXPECT_TRUE(UpdateManifest().Succeeded());
    EXPECT_TRUE(Fetch("base"));
    EXPECT_EQ(Content::Read("game/rules.txt"), "first");
}

TEST_F(Patching, FourGigabytesToFetchAreNotNothing) {
    const auto packed = ReadPackedManifest(project.Packed());
    std::vector<BundleInfo> bundles = packed->Bundles();
    // Four times 2^30 is 2^32, which a 32-bit total would turn into 0. These bundles exist as
    // manifest entries only, so the test asks for the total and never starts the download.
    for (const char* name : {"a", "b", "c", "d"})
        bundles.push_back({name, "films", Crypto::Sha256Hex(name), int64_t{1} << 30, false, {name}});
    const Manifest next(packed->Version() + 1, bundles);
    const std::string manifest = next.Sign(SigningKey(project.Packed() + "/../state/signing.key"));
    Files::Write(Served(kManifestFile), manifest);
    Files::Write(Served(kVersionFile), ContentVersion{next.Version(), Crypto::Sha256Hex(manifest)}.Text());
    LaunchAndPatch();
    EXPECT_EQ(PatchManager::Instance().CreateDownloader({"films"}, 1, 1)->TotalBytes(), int64_t{1} << 32);
}

TEST_F(Patching, OfflineHasEverything) {
    auto& patcher = Modules::Create<PatchManager>(PatchManager::OfflineParameters{});
    patcher.Initialize();
    EXPECT_EQ(patcher.CreateDownloader({"lobby"}, 0, 0)->TotalCount(), 0);
    EXPECT_EQ(Content::Read("lobby/hall.txt"), "hall");
}

TEST_F(Patching, APackageIsKeptOnlyWithItsAnnouncedCrc) {
    Files::Write(Served("app.apk"), "123456789");
    // The CRC-32 of the text is cbf43926. An empty value and one with a wrong last digit are
    // refused, and capitals are accepted. The good case comes last, because its file stays in the
    // folder and would spoil the count of 0 expected after a refusal.
    for (const auto& [crc, good] : {std::pair{"", false}, {"cbf43927", false}, {"CBF43926", true}}) {
        PackageDownloader package(root + "/cdn/app.apk", client / "package/app.apk", crc);
        for (package.Send(1, 60); !package.IsDone(); package.Update()) Wait();
        EXPECT_EQ(package.State() == DownloadState::Succeed, good) << crc;
        EXPECT_EQ(Files::List(client / "package").size(), good ? 1u : 0u) << crc;
    }
}

}  // namespace
}  // namespace reef
