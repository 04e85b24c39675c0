/*
 * Runs Lua scripts inside the real hot-update module and checks what they log and when they fall
 * silent. StartWith mounts the packed content, puts one more script into the module's source pack
 * and starts QhxManager on the result; Step then advances the world and the manager together.
 * Script output reaches the fixture's log through the log observer, and TakeLog empties it, so an
 * expectation sees the new lines alone. The last three tests call the method handles and the
 * sandbox copy without starting the module.
 */
#include <gmock/gmock.h>

#include "boot/hot/qhx_behaviour.h"
#include "boot/hot/qhx_manager.h"
#include "boot/hot/qhx_register.h"
#include "boot/hot/static_method.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/resources/content.h"
#include "engine/resources/location.h"
#include "engine/resources/patch_manager.h"
#include "engine/resources/source_pack.h"
#include "engine/scene/world.h"
#include "engine/script/lua_host.h"
#include "tests/support/packed_content.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kProbe = R"(
    local Probe = require("frame.behaviour"):Extend()
    function Probe:Awake()
        print("awake " .. self.object.name)
        self:Listen("ping", function(_, args) print("ping " .. args[1]) end)
        self:Listen("fault", function() error("broken listener") end)
        self:After(1, function() print("later") end)
    end
    function Probe:Start() print("start") end
    function Probe:OnDestroy() print("destroy") end
    return Probe
)";

/// One asset over the packed content.
class Overlay final : public ContentSource {
public:
    Overlay(std::string name, std::string bytes) : name(std::move(name)), bytes(std::move(bytes)) {}

    bool Exists(std::string_view wanted) const override { return wanted == name; }
    std::optional<std::string> Read(std::string_view wanted) const override {
        return Exists(wanted) ? std::optional(bytes) : std::nullopt;
    }
    std::vector<std::string> List(std::string_view) const override { return {}; }

private:
    std::string name, bytes;
};

class HotModule : public testing::Test {
protected:
    ~HotModule() override {
        // The world goes first, so components are destroyed while the modules still exist. The
        // observer holds this fixture and has to be detached before the fixture ends.
        World::Clear();
        Modules::Shutdown();
        Log::Observe({});
    }

    /// The real module, without its services and with one more script.
    bool StartWith(const std::string& path, const std::string& script) {
        MountPackedContent();
        auto sources = SourcePack::Decode(*Asset::LoadByteEx(QhxDefine::kGameDataPath));
        // Without the shipped services the log holds the lines of the script under test, not
        // theirs.
        std::erase_if(sources, [](const auto& source) { return source.first.starts_with("services/"); });
        sources[path] = script;
        const std::string name = *StoredNameOf(*AssetNameAt(QhxDefine::kGameDataPath));
        // The altered pack goes in under the stored name of the shipped one, so a lookup of that
        // name finds it.
        Content::Mount(std::make_shared<Overlay>(name, SourcePack::Encode(sources)));
        // Attached before the start, so that what a service logs while starting is caught too.
        Log::Observe([this](Log::Level, std::string_view line) { log.emplace_back(line); });
        return Modules::Create<QhxManager>(QhxManager::CreateParameters{}).StartGame();
    }

    static void Step(float seconds = 0.125f) {
        World::Step(seconds);
        QhxManager::Instance().OnUpdate();
    }

    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(HotModule, ABehaviourLivesAndListensAsLongAsItsComponent) {
    ASSERT_TRUE(StartWith("behaviours/test/probe.lua", kProbe));
    const auto host = SceneObject::Create("crab")->AddComponent<QhxBehaviour>();
    host->AwakeBehaviour("test.probe");
    // The component is already bound to test.probe; this second call leaves no line in the log.
    host->AwakeBehaviour("test.other");
    Step();
    Step();
    EventCenter::Trigger("ping", {7});
    EXPECT_THAT(TakeLog(), ElementsAre("awake crab", "QhxBehaviour test.probe is initialized.", "start", "ping 7"));

    EventCenter::Trigger("fault");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("probe.lua:6: broken listener")));

    DestroyNow(host);
    EventCenter::Trigger("ping", {8});
    // Sixteen steps of 0.125 make 2 seconds, past the one-second timer set in Awake: neither
    // "later" nor "ping 8" may follow the destruction.
    for (int frame = 0; frame < 16; ++frame) Step();
    EXPECT_THAT(TakeLog(), ElementsAre("destroy"));
}

TEST_F(HotModule, AServiceStartsWithTheModuleAndItsRoutineWaits) {
    ASSERT_TRUE(
        StartWith("services/probe.lua", R"(require("frame.scope"):New():After(0.3, function() Debug.Log("abc") end))"));
    Step();
    Step();
    // Two steps reach 0.25 seconds, short of 0.3; the third reaches 0.375 and lets the routine go
    // on.
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_THAT(log, ElementsAre(testing::StartsWith("abc\n" + std::string(71, '-') + "\nstack traceback")));
}

TEST_F(HotModule, ADevelopersBuildDoesNotStart) {
    EXPECT_FALSE(StartWith("debug/cheats.lua", ""));
    EXPECT_EQ(QhxManager::Instance().QhxDomain()->Global("HotGame.define").String(), "VEXA_ANDROID");
}

TEST_F(HotModule, AHandleRefusesTheWrongNumberOfArguments) {
    LuaHost lua;
    lua.Run("Sums = { Add = function(a, b) return a + b end }", "sums");
    const QhxStaticMethod add(lua, "Sums", "Add", 2);
    EXPECT_EQ(add.Run(2, 3).Int(), 5);
    // The count given to the constructor, 2, is checked at the call, while a missing function is
    // refused when the handle is made.
    EXPECT_THROW(add.Run(2), Error);
    EXPECT_THROW(QhxStaticMethod(lua, "Sums", "Divide", 2), Error);

    const NativeStaticMethod find("World", "Find");
    const ObjectRef crab = SceneObject::Create("crab");
    EXPECT_EQ(find.Run("crab").Handle(), crab.Get());
    EXPECT_THROW(find.Run(), Error);
}

TEST_F(HotModule, AScriptCannotWriteOutsideTheSandbox) {
    for (const char* path : {"../settings", "/etc/passwd"}) {
        EXPECT_THROW(QhxUtility::CopyStreammingFileToSandbox("manifest", path), Error) << path;
    }
}

TEST_F(HotModule, AFileAlreadyInTheSandboxIsNotCopiedAgain) {
    const Files::TempFolder folder;
    Files::UseDataDir(folder.Path());
    Log::Observe([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    Files::Write(PatchManager::SandboxRoot() + "/clips/intro.mp4", "kept");
    // The source does not exist, so success here proves that no copy was tried; the same source
    // fails below, where the target is missing.
    EXPECT_TRUE(QhxUtility::CopyStreammingFileToSandbox("nowhere.mp4", "clips/intro.mp4"));
    EXPECT_EQ(Files::Read(PatchManager::SandboxRoot() + "/clips/intro.mp4"), "kept");
    EXPECT_TRUE(log.empty());

    EXPECT_FALSE(QhxUtility::CopyStreammingFileToSandbox("nowhere.mp4", "clips/other.mp4"));
    EXPECT_FALSE(Files::Exists(PatchManager::SandboxRoot() + "/clips/other.mp4"));
    EXPECT_THAT(log, ElementsAre("Failed copy streamming asset file : nowhere.mp4"));
}

}  // namespace
}  // namespace reef
