/*
 * Drives the states of the patch sequence and checks what they leave in globals, preferences,
 * files and events. The fixture points file access at a temporary folder, hosts the modules on a
 * component and creates the FsmManager, whose fields carry findings from one state to another.
 * Some tests call a state's methods directly, others go through Transition. Requests and routines
 * advance when a loop such as Settle finishes the HTTP work and steps the frames. The last test
 * sets up its own modules, because a manifest update needs servers to ask, while the fixture's
 * PatchManager is offline.
 */
#include <gtest/gtest.h>

#include "boot/downloads/res.h"
#include "boot/patch/fsm_manager.h"
#include "boot/patch/game_support.h"
#include "boot/patch/patch_events.h"
#include "boot/patch/states.h"
#include "boot/patch/zip_archive.h"
#include "core/global.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/resources/patch_manager.h"
#include "engine/scene/world.h"
#include "tests/support/test_web_server.h"

namespace reef {
namespace {

using namespace PatchEventMessageDefine;

class PatchStates : public testing::Test {
protected:
    PatchStates() {
        Files::UseDataDir(data.Path());
        Modules::Initialize(*SceneObject::Create("host")->AddComponent<Component>(), [] {});
        Modules::Create<EventManager>();
        Modules::Create<PatchManager>(PatchManager::OfflineParameters{}).Initialize();
    }
    ~PatchStates() override {
        World::Clear();
        Modules::Shutdown();
        Http::Shutdown();
    }

    // Finishes the requests first and then steps, so a routine that waits for an answer can go on
    // in the same round. Four rounds cover 0.4 seconds.
    static void Settle() {
        for (int frame = 0; frame < 4; ++frame) {
            FinishHttp();
            World::Step(0.1f);
        }
    }

    static std::string Archive(std::initializer_list<ZipInput> files) {
        return WriteZip({files.begin(), files.size()});
    }

    Files::TempFolder data;
    // Member initialisers run before the constructor's body, so this manager is created before
    // Modules::Initialize is called. The folder in turn is destroyed after the destructor's body
    // and outlasts the shutdown.
    FsmManager& fsm = Modules::Create<FsmManager>(FsmManager::CreateParameters{});
};

TEST_F(PatchStates, ThePlatformsContentAddressOutranksTheReplys) {
    const Json reply = Json::Parse(R"({"code": 0, "cdn_url1": "https://one/", "cdn_url2": ""})");
    FsmUpdateHost lookup;
    lookup.AskPlatform("https://api/", "https://cdn/x/1.300/ios");
    lookup.ApplyReply(reply);
    EXPECT_EQ(Global::sdkUrl, "https://api/");
    EXPECT_EQ(GameSupport::GetHostServerURL(), "https://cdn/x/1.300/android");

    lookup.AskPlatform("", "");
    lookup.ApplyReply(reply);
    EXPECT_EQ(Global::srvUrl, "https://api/");
    EXPECT_EQ(Global::cdnUrl1, "https://one/");
    EXPECT_EQ(Global::cdnUrl2, "https://cdn/x/");
}

TEST_F(PatchStates, OnlyASuccessfulReplysWellTypedKeysCount) {
    const FsmUpdateHost lookup;
    // In turn: a failure code, a code of the wrong type, a success whose two values have the wrong
    // type, and a reply that is no object.
    for (const char* unusable : {R"({"code": 1, "isGotoAppStore": true})", R"({"code": "0", "isGotoAppStore": true})",
                                 R"({"code": 0, "isGotoAppStore": "true", "app_reboot": 5})", "[]"}) {
        lookup.ApplyReply(Json::Parse(unusable));
        EXPECT_FALSE(fsm.FoundNewApp) << unusable;
    }
    EXPECT_FALSE(Prefs::HasKey("prefs_login_anim_open"));

    // An empty apk_url announces no package, but the minimum version beside it is still taken. The
    // default of 1 passed to GetInt below shows that the 0 was really stored.
    lookup.ApplyReply(Json::Parse(R"({"code": 0, "isGotoAppStore": true, "login_cg_open": false,
                                      "app_reboot": {"apk_url": "", "app_min_res_version": "12"}})"));
    EXPECT_TRUE(fsm.FoundNewApp);
    EXPECT_FALSE(fsm.FoundNewPackage);
    EXPECT_EQ(fsm.AppMinResVersion, "12");
    EXPECT_EQ(Prefs::GetInt("prefs_login_anim_open", 1), 0);
}

TEST_F(PatchStates, AnUpdateAppliesUnlessTheClientIsNewEnough) {
    const int own = PatchManager::Instance().ResourceVersion();
    // The update applies unless one of the two minimums is met. Versions compare part by part as
    // numbers: the client's 5.280 is newer than 5.99, because 280 > 99. A minimum that is not in
    // two parts, such as 5.280.0 or 5, counts as not met, and so does the resource version x. For
    // 6.0 the client is too old, yet a resource version equal to its own is enough to skip the
    // update.
    const struct {
        std::string game, resources;
        bool applies;
    } cases[] = {{"", "", true},
                 {"5.280", "", false},
                 {"5.99", "", false},
                 {"5.280.0", "", true},
                 {"5", "", true},
                 {"6.0", "x", true},
                 {"6.0", std::to_string(own), false},
                 {"", std::to_string(own + 1), true}};
    // The client's version is the part between the underscores, 5.280.
    Global::clientId = "Android_5.280_channel";
    for (const auto& [game, resources, applies] : cases) {
        fsm.AppMinGameVersion = game;
        fsm.AppMinResVersion = resources;
        EXPECT_EQ(FsmCheckAppUpdate::CheckAppVersion(), applies) << game << " " << resources;
    }
}

TEST_F(PatchStates, OnlyAVerifiedPackageWithAPlainNameIsInstalled) {
    TestWebServer web;
    // CBF43926 is the well-known CRC-32 of these nine digits.
    web.SetBody("123456789");
    int refusals = 0;
    EventGroup events;
    events.AddListener<WebFileDownloadFailed>([&] { ++refusals; });
    // Enters the download state afresh and gives it three frames; a state that has moved on shows
    // that the package passed its checks.
    const auto stateAfter = [&](const std::string& file, const std::string& crc) {
        fsm.PackageURL = web.Url("/" + file);
        fsm.PackageCRC = crc;
        fsm.Transition("FsmDownloadPackage");
        for (int frame = 0; frame < 3; ++frame) {
            FinishHttp();
            fsm.OnUpdate();
        }
        return fsm.CurrentState();
    };
    // A name of .. and a missing checksum raise the failure event once each, which makes the 2
    // below.
    EXPECT_EQ(stateAfter("..", "CBF43926"), "FsmDownloadPackage");
    EXPECT_EQ(stateAfter("x.apk", ""), "FsmDownloadPackage");
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(stateAfter("x.apk", "00000000"), "FsmDownloadPackage");
    // The file name ends at the question mark; were the slash in the query counted, the file would
    // be called b.
    EXPECT_EQ(stateAfter("x.apk?from=a/b", "CBF43926"), "FsmInstallPackage");
    EXPECT_EQ(fsm.PackageInstallPath, "Sandbox/package/x.apk");
    EXPECT_EQ(Files::Read(PatchManager::SandboxRoot() + "/package/x.apk"), "123456789");
}

TEST_F(PatchStates, AnArchiveUnpacksFlatInsideItsFolder) {
    const std::string folder = data / "out";
    // Folders in an entry's name are dropped: a/x and b/x both become x and the later one wins,
    // while ../../y lands inside the folder as y. An entry whose last part is .. has no usable
    // name and fails the unpack.
    ASSERT_TRUE(UtilityZip::UnzipBytes(Archive({{"a/x", "first"}, {"b/x", "second"}, {"../../y", "third"}}), folder));
    EXPECT_EQ(Files::List(folder), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Files::Read(folder + "/x"), "second");
    EXPECT_FALSE(UtilityZip::UnzipBytes(Archive({{"a/..", "up"}}), folder));

    EXPECT_FALSE(UtilityZip::ZipFile(data / "missing", data / "z.zip"));
    ASSERT_TRUE(UtilityZip::ZipFile(folder + "/y", data / "z.zip", "secret"));
    EXPECT_FALSE(UtilityZip::UnzipFile(data / "z.zip", data / "back", "wrong"));
    ASSERT_TRUE(UtilityZip::UnzipFile(data / "z.zip", data / "back", "secret"));
    EXPECT_EQ(Files::Read(data / "back/y"), "third");
}

TEST_F(PatchStates, TheArchivesMarkerIsWrittenOnlyAfterAGoodUnpack) {
    TestWebServer web;
    Global::cdnUrl1 = web.Url("/");
    FsmDownloadZip download;
    FsmUnZipFile unpack;
    fsm.FoundNewApp = true;  // the road that follows stops at the update window
    // The first body is saved and then fails to unpack, so the check at the top of the second
    // round still finds no marker. The downloaded file is removed in both rounds.
    for (const std::string& body : {std::string("no archive"), Archive({{"bundle", "bytes"}})}) {
        EXPECT_FALSE(Files::Exists(ZipCache::GetCacheFilePath()));
        web.SetBody(body);
        download.OnEnter();
        Settle();
        EXPECT_EQ(Files::Read(ZipCache::GetZipFileSavePath()), body);
        unpack.OnEnter();
        Settle();
        EXPECT_FALSE(Files::Exists(ZipCache::GetZipFileSavePath()));
    }
    EXPECT_EQ(web.Requests().at(0).method, "HEAD");
    EXPECT_EQ(ZipCache::LoadCache().CDNVersion, Global::cdnVer);
    EXPECT_EQ(Files::Read(ZipCache::GetZipOutputPath() + "bundle"), "bytes");
}

TEST_F(PatchStates, TheSummaryListsWhatTheCacheLacks) {
    // The summary is read right after the routine starts, so the routine has to finish without
    // waiting for a frame.
    const auto missingOf = [](std::vector<std::string> tags) {
        Modules::StartRoutine(GameSupport::AsyncDownloadSummy(tags));
        return GameSupport::GetDownloadSummy().DownloadFileInfos;
    };
    EXPECT_TRUE(missingOf({"builtin"}).empty());
    const auto lobby = missingOf({"lobby"});
    ASSERT_FALSE(lobby.empty());
    // An empty file at the path is enough: the entry leaves the list because the file exists,
    // whatever it holds.
    Files::Write(lobby[0].LocaPath, "");
    EXPECT_EQ(missingOf({"lobby"}).size(), lobby.size() - 1);
}

TEST_F(PatchStates, GroupsThatArePresentAreReadyBeforeTheCallReturns) {
    Modules::Create<PatchDownloaderMgr>();
    std::vector<bool> finished;
    // No frame passes between the call and the checks, so the callback must have run inside
    // SyncGroups, once and with true.
    EXPECT_EQ(Res::SyncGroups([](float) {}, [&](bool success) { finished.push_back(success); }, {"lobby", "game2"}), 0);
    EXPECT_EQ(finished, std::vector{true});
    EXPECT_EQ(Res::CheckGroups({"lobby"}), 0);
    EXPECT_EQ(PatchDownloaderMgr::GetTagString({"lobby", "game2"}), "lobby-game2");
}

// As when the player taps the retry button after each failure.
TEST(ManifestUpdate, FiveRetriesAreOfferedAndTheSixthFailureGoesOn) {
    const Files::TempFolder data;
    Files::UseDataDir(data.Path());
    TestWebServer cdn;
    cdn.SetBody("no version");
    Modules::Initialize(*SceneObject::Create("host")->AddComponent<Component>(), [] {});
    Modules::Create<EventManager>();
    // Both addresses lead to the same server, whose answer holds no version, so the fallback
    // cannot rescue an attempt.
    Modules::Create<PatchManager>(
        PatchManager::HostParameters{.defaultServer = cdn.Url("/a"), .fallbackServer = cdn.Url("/b")})
        .Initialize();
    FsmManager& fsm = Modules::Create<FsmManager>(FsmManager::CreateParameters{});
    int failures = 0;
    bool movedOn = false;
    EventGroup listening;
    // One listener serves two event types and asks the message which one it is. movedOn keeps its
    // value once set, since other state changes may follow in the same frames.
    listening.AddListener<ManifestUpdateFailed, PatchStatesChange>([&](const EventMessage& message) {
        if (message.As<ManifestUpdateFailed>()) ++failures;
        if (const auto change = message.As<PatchStatesChange>())
            movedOn |= change->CurrentStates == EPatchStates::CheckAppUpdate;
    });
    const auto settle = [] {
        for (int frame = 0; frame < 8; ++frame) {
            FinishHttp();
            World::Step(0.1f);
            Modules::Update();
        }
    };
    // Attempts 1 to 5 add one failure event each. The sixth adds none, leaving the count at 5, and
    // the sequence passes on to CheckAppUpdate.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        fsm.HandleOperation(EPatchOperation::TryUpdateManifest);
        settle();
        EXPECT_EQ(failures, attempt);
        EXPECT_FALSE(movedOn);
    }
    fsm.HandleOperation(EPatchOperation::TryUpdateManifest);
    settle();
    EXPECT_EQ(failures, 5);
    EXPECT_TRUE(movedOn);
    // The listener refers to local variables and is taken off before the world and the modules are
    // torn down.
    listening.RemoveAllListeners();
    World::Clear();
    Modules::Shutdown();
    Http::Shutdown();
}

}  // namespace
}  // namespace reef
