#include "engine/scene/world.h"

#include "engine/base/error.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/template.h"

namespace reef {
namespace {

// After a stall the game slows down instead of jumping.
constexpr float kLongestFrame = 1.f / 3;

struct FrameClock {
    float delta = 0, unscaledDelta = 0;
    double now = 0, unscaledNow = 0, fixedBacklog = 0;
    int64_t frame = 0;
} frameClock;

std::string sceneName;
std::optional<std::string> requestedScene;

std::vector<Callback<void()>>& StepsOf(World::Phase phase) {
    static std::array<std::vector<Callback<void()>>, 3> steps;
    return steps[static_cast<size_t>(phase)];
}

void RunPhase(World::Phase phase) {
    auto& steps = StepsOf(phase);
    for (size_t i = 0; i < steps.size(); ++i) Guard("frame", Callback<void()>(steps[i]));
    std::erase_if(steps, [](const auto& step) { return !step; });
    Lifecycle::RunStarts();
}

void Run(Lifecycle::Step step) {
    Lifecycle::Run(step);
    Lifecycle::RunStarts();
}

void RunFixedSteps() {
    constexpr double kTolerance = 1e-6;
    const float frameDelta = std::exchange(frameClock.delta, Time::kFixedStep);
    frameClock.fixedBacklog += frameDelta;
    for (; frameClock.fixedBacklog + kTolerance >= Time::kFixedStep; frameClock.fixedBacklog -= Time::kFixedStep) {
        Run(Lifecycle::Step::Fixed);
    }
    frameClock.delta = frameDelta;
}

void SwitchScene() {
    const std::string name = *std::exchange(requestedScene, std::nullopt);
    const auto scene = Template::Find("scenes/" + name);
    if (!scene) Fail("there is no scene \"{}\"", name);
    Lifecycle::DestroyRoots(false);
    sceneName = name;
    scene->Instantiate();
    World::SceneLoaded().Emit(name);
}

template <class Test>
ObjectRef FindActive(std::span<SceneObject* const> objects, const Test& test) {
    for (SceneObject* object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        if (const ObjectRef found = test(*object)) return found;
        if (const ObjectRef found = FindActive(object->Children(), test)) return found;
    }
    return nullptr;
}

}  // namespace

float Time::Delta() { return frameClock.delta; }
float Time::UnscaledDelta() { return frameClock.unscaledDelta; }
double Time::Now() { return frameClock.now; }
double Time::UnscaledNow() { return frameClock.unscaledNow; }
int64_t Time::Frame() { return frameClock.frame; }

bool World::Join(Phase phase, Callback<void()> step) {
    StepsOf(phase).push_back(std::move(step));
    return true;
}

void World::Step(float seconds) {
    ++frameClock.frame;
    frameClock.unscaledDelta = seconds;
    frameClock.unscaledNow += seconds;
    frameClock.delta = std::min(seconds, kLongestFrame) * Time::scale;
    frameClock.now += frameClock.delta;

    if (requestedScene) Guard("loading a scene", SwitchScene);
    Lifecycle::RunStarts();
    RunPhase(Phase::Input);
    RunFixedSteps();
    Run(Lifecycle::Step::Update);
    RunDelayedCalls();
    RunRoutines();
    Lifecycle::RunStarts();
    RunPhase(Phase::Animate);
    Run(Lifecycle::Step::Late);
    Lifecycle::DestroyDue();
    RunPhase(Phase::Layout);
}

void World::LoadScene(std::string_view name) { requestedScene = name; }

bool World::SceneLoadPending() { return requestedScene.has_value(); }

const std::string& World::SceneName() { return sceneName; }

Signal<std::string>& World::SceneLoaded() {
    static Signal<std::string> signal;
    return signal;
}

void World::KeepAcrossScenes(SceneObject& object) {
    object.SetParent(nullptr, Keep::World);
    Lifecycle::Keep(object);
}

void World::Clear() {
    Lifecycle::DestroyRoots(false);  // the scene's objects may still need the kept ones
    Lifecycle::DestroyRoots(true);
    RunDelayedCalls();  // lets go of what the dead owners' closures and routines hold
    RunRoutines();
    requestedScene.reset();
    sceneName.clear();
    Cleared().Emit();
}

Signal<>& World::Cleared() {
    static Signal<> signal;
    return signal;
}

std::span<SceneObject* const> World::Roots() { return Lifecycle::Roots(); }

ObjectRef World::Find(std::string_view path) {
    const bool fromRoots = path.starts_with('/');
    path.remove_prefix(fromRoots);
    const size_t slash = path.find('/');
    const auto match = [&](SceneObject& object) -> ObjectRef {
        if (object.Name() != path.substr(0, slash)) return nullptr;
        const ObjectRef found = slash == path.npos ? ObjectRef(object) : object.Find(path.substr(slash + 1));
        return found && found->ActiveInHierarchy() ? found : nullptr;
    };
    if (!fromRoots) return FindActive(Roots(), match);
    for (SceneObject* root : Roots()) {
        if (const ObjectRef found = match(*root)) return found;
    }
    return nullptr;
}

ObjectRef World::FindWithTag(std::string_view tag) {
    return FindActive(Roots(), [&](SceneObject& object) { return object.Tag() == tag ? ObjectRef(object) : nullptr; });
}

uint64_t World::HierarchyRevision() { return Lifecycle::Revision(); }

}  // namespace reef
