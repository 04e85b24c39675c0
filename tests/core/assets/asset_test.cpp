/*
 * Runs the asset loader against a small project written, packed and mounted anew for each fixture
 * test. Loads go by bundle and asset name, and the tests check what comes back, what reaches the
 * log and what stays in memory afterwards. Lifetime is watched through weak pointers, so the tests
 * themselves keep no asset alive. The last test leaves the fixture aside and feeds the prefab
 * manifest's parser directly.
 */
#include "core/assets/asset.h"

#include <gmock/gmock.h>

#include "core/assets/asset_maps.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/resources/content.h"
#include "engine/resources/mount.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/support/pack_project.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

struct WakeProbe final : Component {
    void OnWake() override { woken = true; }

    bool woken = false;
};
REEF_COMPONENT(WakeProbe);

class AssetLoader : public testing::Test {
protected:
    // The order counts: files are written, then packed, then mounted, and only then is the loader
    // initialised. The log is observed last, so lines from the setup cannot upset the tests that
    // expect an empty log.
    AssetLoader() {
        for (const char* name :
             {"ui/lobby/forge", "ui/effect/glow", "cannon/cannon_1", "fish/1101", "effect/coins/fly"})
            project.Write(fmt::format("content/{}.xml", name), R"(<Node name="root" at="3 4"/>)");
        // Each of these files holds its own path as text, so FindsTextsByTheirNames can tell which
        // file a bare name led to.
        for (const char* name : {"tables/ct_item.tsv", "paths/path.txt", "paths/fishes.tsv", "paths/tracks/0.txt"})
            project.Write(fmt::format("content/{}", name), name);
        project.Write("content/tables/cj_public.json", "{}");
        project.Write("content/atlas/common/dot.svg", R"(<svg width="4" height="4"/>)");
        EXPECT_THAT(project.Pack().problems, IsEmpty());
        MountPackedFolder(project.Packed());
        Asset::InitAsset();
        Log::Observe([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    ~AssetLoader() override {
        // The observer captures this object, so it is removed before `log` is destroyed and before
        // clearing the world can write another line.
        Log::Observe(nullptr);
        World::Clear();
    }

    PackProject project;
    std::vector<std::string> log;
};

// A bundle name is turned into a folder: ui_lobby with forge leads to ui/lobby/forge, fishes with
// 1101 to fish/1101, and effect with fly finds the file one folder deeper, in effect/coins.
TEST_F(AssetLoader, RoutesBundleNamesToTemplates) {
    const ObjectRef parent = SceneObject::Create("parent");
    parent->SetLocalPosition(Vec2(100, 100));
    for (const auto& [bundle, name] : {std::pair{"ui_lobby", "forge"},
                                       {"ui_effect", "glow"},
                                       {"cannon", "cannon_1"},
                                       {"fishes", "1101"},
                                       {"effect", "fly"}}) {
        const ObjectRef made = Asset::LoadPrefab(parent, bundle, name, false);
        ASSERT_TRUE(made) << name;
        // The file calls its node "root", so this path shows that the instance is renamed after
        // the asset.
        EXPECT_EQ(made->Path(), std::string("/parent/") + name);
        // 3, 4 is the place written in the file; the parent's 100, 100 must not be mixed into it.
        EXPECT_EQ(made->AnchoredPosition(), Vec2(3, 4));
    }
    EXPECT_TRUE(Asset::LoadPrefab<Component>({}, "ui_lobby", "forge"));
    // An unknown bundle throws, whereas a missing asset in a known bundle gives an empty result.
    EXPECT_THAT([] { Asset::LoadPrefab({}, "cannons", "a"); },
                ThrowsMessage<Error>(StrEq("无效的BundleName：cannons")));
}

TEST_F(AssetLoader, AnInstanceWakesEvenUnderAnInactiveParent) {
    Content::MountFiles({{"ui/lobby/probe.xml", R"(<WakeProbe name="root" at="3 4"/>)"}});
    const ObjectRef parent = SceneObject::Create("parent");
    parent->SetActive(false);
    const auto probe = Asset::LoadPrefab<WakeProbe>(parent, "ui_lobby", "probe");
    EXPECT_TRUE(probe->woken);
    EXPECT_EQ(probe->Object().Parent(), parent);
    EXPECT_EQ(probe->Object().AnchoredPosition(), Vec2(3, 4));
    // The parent is the one root left, so whatever the load does to wake the instance leaves no
    // extra object at the top of the world.
    EXPECT_EQ(World::Roots().size(), 1u);
}

// The trailing false keeps a missing prefab or sprite out of the log. It does not cover
// everything: a fish without a mapping and an atlas that cannot be loaded are logged even so.
TEST_F(AssetLoader, FailedLoadsLogAndGiveNothing) {
    EXPECT_FALSE(Asset::LoadPrefab({}, "ui_lobby", "gone", false));
    EXPECT_TRUE(Asset::LoadSprite("atlas_common", "dot"));
    EXPECT_FALSE(Asset::LoadSprite("atlas_common", "gone", false));
    EXPECT_THAT(log, IsEmpty());

    // These eight failing loads match the eight expected lines one for one, in the same order.
    EXPECT_FALSE(Asset::LoadPrefab({}, "ui_lobby", ""));
    EXPECT_FALSE(Asset::LoadPrefab<Component>({}, "ui_lobby", "gone"));
    EXPECT_FALSE(Asset::LoadPrefab({}, "fish", "gone", false));
    EXPECT_FALSE(Asset::LoadSprite("common", "dot"));
    EXPECT_FALSE(Asset::LoadSprite("atlas_gone", "dot", false));
    EXPECT_FALSE(Asset::LoadSprite("atlas_common", "gone"));
    EXPECT_FALSE(Asset::LoadText("ct_gone"));
    EXPECT_FALSE(Asset::LoadAudioEx("Assets/Config/path"));
    EXPECT_THAT(log,
                ElementsAre("LoadPrefabNew : prefab name is null or empty. Bundle name : ui_lobby",
                            "加载预制体资源失败 : Assets/UI/Prefab/lobby/gone",
                            "Not found mapping fish or effect prefab : gone", "图集名称不符合规范 : common",
                            "加载图集资源失败 : Assets/UI/Atlas/gone.png",
                            "Not found sprite gone in altas Assets/UI/Atlas/common.png",
                            "加载配置资源失败 : Assets/Config/ct/ct_gone", "加载音频资源失败 : Assets/Config/path"));
}

TEST_F(AssetLoader, FindsTextsByTheirNames) {
    EXPECT_EQ(Asset::LoadText("ct_item"), "tables/ct_item.tsv");
    EXPECT_EQ(Asset::LoadText("cj_public"), "{}");
    EXPECT_EQ(Asset::LoadText("path"), "paths/path.txt");
    EXPECT_EQ(Asset::LoadText("fishes"), "paths/fishes.tsv");
    EXPECT_EQ(Asset::LoadText("0"), "paths/tracks/0.txt");
}

TEST_F(AssetLoader, EndingAPhaseFreesWhatItLoadedAndEveryAtlas) {
    const auto load = [](const char* bundle, const char* name, const char* asset) {
        // The instance is destroyed at once and the template is returned as a weak pointer, so
        // whether it lives on depends on what the loader still holds.
        DestroyNow(Asset::LoadPrefab({}, bundle, name));
        return std::weak_ptr(Template::Find(asset));
    };
    const auto before = load("cannon", "cannon_1", "cannon/cannon_1");
    const std::weak_ptr sprite = Asset::LoadSprite("atlas_common", "dot");
    // No recording has begun, so this end must free nothing, not even the atlas.
    Asset::EndRecordingFish();
    EXPECT_FALSE(sprite.expired());

    Asset::BeginRecordingFish();
    const auto fish = load("fish", "1101", "fish/1101");
    // Beginning a phase that already runs must not forget its records: the fish loaded before this
    // line is still freed when the phase ends.
    Asset::BeginRecordingFish();
    Asset::BeginRecordingLobby();
    load("cannon", "cannon_1", "cannon/cannon_1");  // recorded by both, and still held by the first load
    Asset::EndRecordingLobby();
    // The sprite was loaded before either phase began, yet it goes, because ending a phase drops
    // the atlases whatever their age. The fish stays, since its own phase is still open.
    EXPECT_TRUE(sprite.expired());
    EXPECT_FALSE(fish.expired());

    Asset::EndRecordingFish();
    EXPECT_TRUE(fish.expired());
    EXPECT_FALSE(before.expired());
    // A freed atlas is not lost for good; the next request loads it again.
    EXPECT_TRUE(Asset::LoadSprite("atlas_common", "dot"));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(AssetLoader, APhaseHoldsEachAssetOnceHoweverOftenItIsLoaded) {
    Asset::BeginRecordingFish();
    DestroyNow(Asset::LoadPrefab({}, "fish", "1101"));
    const size_t once = Asset::RecordedHandles();
    // If each load added a handle, the count would grow by at least 100 here.
    for (int load = 0; load < 100; ++load) DestroyNow(Asset::LoadPrefab({}, "fish", "1101"));
    EXPECT_EQ(Asset::RecordedHandles(), once);

    const std::weak_ptr fish(Template::Find("fish/1101"));
    Asset::EndRecordingFish();
    EXPECT_TRUE(fish.expired()) << "the loads that were not kept still hold the asset";
    EXPECT_EQ(Asset::RecordedHandles(), 0);
    EXPECT_THAT(log, IsEmpty());
}

TEST(PrefabManifest, SkipsCommentsAndStopsAtARepeatedName) {
    PrefabManifest manifest;
    const auto parse = [&] { manifest.Parse(); };
    EXPECT_THAT(parse, ThrowsMessage<Error>(StrEq("Failed Parse Assets/Config/PrefabManifest.bytes")));

    // The lines cover, in turn, an indented comment, an empty line, a line without a tab, an
    // indented name with a third column, a repeated name and a line after the repeat. "a" keeps
    // its first value "one", and parsing stops before "b" is reached.
    Content::MountFiles({{"tables/PrefabManifest.bytes", " //x\ty\r\n\nloose\n a\tone\textra\r\na\ttwo\nb\tthree"}});
    EXPECT_THAT(parse, ThrowsMessage<Error>(StrEq("Found same prefab name : a")));
    EXPECT_EQ(manifest.TryGetValue("a"), "one");
    for (const char* absent : {"//x", "loose", "b"}) EXPECT_FALSE(manifest.TryGetValue(absent)) << absent;
}

}  // namespace
}  // namespace reef
