/*
 * Checks the module registry, the state runner, the event manager and asset loading by the order
 * of their effects, with each test comparing one list of strings called trace. The fixture starts
 * the registry with a log callback that appends to the same list, so lines logged by the modules
 * stand between the entries the tests write themselves. The destructor ends every test the same
 * way, modules first and the world after.
 */
#include <gmock/gmock.h>

#include "engine/resources/event_manager.h"
#include "engine/resources/resource_manager.h"
#include "engine/resources/scene_manager.h"
#include "engine/resources/state_runner.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

using testing::ElementsAre;

class Framework : public testing::Test {
protected:
    Framework() {
        Modules::Initialize(*SceneObject::Create("host")->AddComponent<Component>(),
                            [this](Modules::LogLevel, std::string_view line) { trace.emplace_back(line); });
    }
    ~Framework() override {
        // The component given to Initialize sits on an object of the world, so the modules shut
        // down while it still exists.
        Modules::Shutdown();
        World::Clear();
    }

    std::vector<std::string> trace;
};

struct Stepper final : Module {
    explicit Stepper(Callback<void()> step) : step(std::move(step)) {}
    void OnUpdate() override { step(); }

    Callback<void()> step;
};

TEST_F(Framework, ModulesStepInOrderEvenWhenOneCreatesAnotherAndThrows) {
    Modules::Create<Stepper>([this] {
        trace.emplace_back("first");
        Modules::Create<Stepper>([this] { trace.emplace_back("third"); });
        // Thrown after the nested Create, so the expected trace proves two things: the update goes
        // on to "second", and a module added during it still gets its turn in the same pass, at
        // the end.
        Fail("broken");
    });
    Modules::Create<Stepper>([this] { trace.emplace_back("second"); });
    Modules::Update();
    EXPECT_THAT(trace, ElementsAre("first", "second", "third"));

    EXPECT_FALSE(Modules::Initialize(*SceneObject::Create("rival")->AddComponent<Component>(), {}));
    EXPECT_THROW(EventManager::Instance(), Error);
    Modules::Create<EventManager>();
    EXPECT_THROW(Modules::Create<EventManager>(), Error);
    EXPECT_TRUE(EventManager::Exists());
}

struct TracedState final : StateNode {
    TracedState(std::string name, std::vector<std::string>& trace, Callback<void()> entered = {})
        : StateNode(std::move(name)), trace(trace), entered(std::move(entered)) {}
    void OnEnter() override {
        trace.push_back("+" + Name());
        entered();
    }
    void OnExit() override { trace.push_back("-" + Name()); }

    std::vector<std::string>& trace;
    Callback<void()> entered;
};

TEST_F(Framework, TransitionsHappenAtOnceAndMayReenter) {
    StateRunner runner;
    runner.Add(std::make_unique<TracedState>("a", trace, [&] { runner.Transition("b"); }));
    runner.Add(std::make_unique<TracedState>("b", trace));
    // Entering a moves on to b before OnEnter has returned, which gives +a, -a, +b. The next
    // Transition names the current state and still leaves and re-enters it; the unknown c only
    // logs, so b stays current.
    runner.Run("a");
    runner.Transition("b");
    runner.Transition("c");
    EXPECT_THAT(trace, ElementsAre("+a", "-a", "+b", "-b", "+b", "Can not found node c"));
    EXPECT_EQ(runner.CurrentName(), "b");
}

struct Ping final : EventMessage {};
struct Pong final : EventMessage {};

TEST_F(Framework, MessagesReachTheListenersOfTheirTypeUntilTheGroupIsRemoved) {
    auto& events = Modules::Create<EventManager>();
    EventGroup first, second;
    first.AddListener<Ping, Pong>([&](const EventMessage& message) {
        trace.emplace_back(message.As<Ping>() ? "ping" : "pong");
        // Runs in the middle of sending Pong, before second has had its turn, so the removal must
        // hold for the message under way: "second" appears once, for Ping alone.
        if (message.As<Pong>()) second.RemoveAllListeners();
    });
    second.AddListener<Ping, Pong>([&] { trace.emplace_back("second"); });
    events.Send(Ping());
    events.Send(Pong());
    EXPECT_THAT(trace, ElementsAre("ping", "second", "pong"));
}

TEST_F(Framework, LoadsScenesAndTemplatesByLocation) {
    // Locations lead to these names in lower case, without the Assets and Prefab folders and with
    // .xml added: Assets/UI/Prefab/update/box finds ui/update/box.xml.
    Content::MountFiles({{"scenes/login.xml", R"(<Scene><Node name="panel"/></Scene>)"},
                         {"ui/update/box.xml", R"(<Node name="box"/>)"}});
    auto& scenes = Modules::Create<SceneManager>();
    const auto note = [this](bool loaded) { trace.emplace_back(loaded ? "loaded" : "failed"); };
    scenes.ChangeMainScene("Assets/Scenes/login", note);
    scenes.ChangeMainScene("Assets/Scenes/gone", note);
    const AssetHandle box = Modules::Create<ResourceManager>(ResourceManager::Parameters{})
                                .LoadAsync<Template>("Assets/UI/Prefab/update/box");
    EXPECT_FALSE(box.IsDone());

    World::Step(0);
    Modules::Update();
    EXPECT_THAT(trace, ElementsAre("There is no scene at Assets/Scenes/gone", "failed", "loaded"));
    // The panel comes from the login scene, so this needs the scene change and the template to
    // have finished in the step above.
    EXPECT_TRUE(box.Instantiate(World::Find("panel")));
    EXPECT_TRUE(World::Find("panel/box"));
}

}  // namespace
}  // namespace reef
