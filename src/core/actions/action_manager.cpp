#include "core/actions/action_manager.h"

#include "core/logging.h"
#include "engine/anim/ambient.h"
#include "engine/anim/calm.h"
#include "engine/base/error.h"
#include "engine/scene/component.h"

namespace reef {

/// Put on every object that has run an action.
class StopWhenDestroy final : public Component {
    void OnDestroy() override { GActionManager::StopAll(Object()); }
};
REEF_COMPONENT(StopWhenDestroy);

namespace {

uint64_t KeyOf(const SceneObject& object) {
    const Life life = object.Lifetime();
    return static_cast<uint64_t>(life.slot) << 32 | life.generation;
}

/// True when the action is to be removed. One that fails stays and is stepped again.
bool StepAction(GAction& action, float dt) {
    if (action.markDelete) return true;
    try {
        action.Step(dt);
        return action.IsDone();
    } catch (const std::exception& error) {
        GameLogger::LogErrorFormat("GActionManager exception: {0}\nstacktrace: {1}", error.what(),
                                   TypeName(typeid(action)));
        return false;
    }
}

/// Actions on ambient decoration slow to a stop with its clips while the game rests, as a bob or a pulse run from code
/// would otherwise keep a resting screen drawing. What crosses the screen keeps its pace, as its clips do.
float PaceOf(const SceneObject& target) {
    const float pace = Calm::Pace();
    if (pace >= 1) return 1;
    for (const SceneObject* object = &target; object; object = object->Parent().Get())
        if (const Ref<Ambient> ambient = object->GetComponent<Ambient>()) return ambient->crossing ? 1 : pace;
    return 1;
}

}  // namespace

GActionManager GActionManager::inst;

void GActionManager::Run(ObjectRef target, ActionPtr action) {
    if (!action) Fail("there is no action to run");
    target->GetOrAddComponent<StopWhenDestroy>();
    inst.cacheActions.push_back({KeyOf(*target), target, std::move(action)});
}

void GActionManager::Stop(ObjectRef target, const ActionPtr& action) {
    for (const ActionPtr& started : inst.Started(target)) {
        if (started == action) started->markDelete = true;
    }
}

void GActionManager::StopAll(ObjectRef target) {
    for (const ActionPtr& started : inst.Started(target)) started->markDelete = true;
}

std::span<const ActionPtr> GActionManager::Started(ObjectRef target) const {
    const auto entry = target ? actions.find(KeyOf(*target)) : actions.end();
    if (entry == actions.end()) return {};
    return entry->second.list;
}

void GActionManager::StartQueued() {
    while (!cacheActions.empty()) {
        const Queued queued = std::move(cacheActions.front());
        cacheActions.pop_front();
        try {
            queued.action->StartWithTarget(queued.target);
        } catch (const std::exception& error) {
            if (queued.target) throw;
            GameLogger::LogWarning(error.what());
            continue;
        }
        Entry& entry = actions[queued.key];
        entry.target = queued.target;
        entry.list.push_back(queued.action);
    }
}

void GActionManager::Update() {
    const float dt = Time::Delta();
    StartQueued();

    static std::vector<ActionPtr> ended;
    for (auto& [key, entry] : actions) {
        const float paced = entry.target ? dt * PaceOf(*entry.target) : 0;
        for (const ActionPtr& action : entry.list) {
            if (entry.target && StepAction(*action, paced)) ended.push_back(action);
        }
        for (const ActionPtr& action : ended) std::erase(entry.list, action);
        ended.clear();
    }
    // Every spent entry goes at once: nothing waits on them, and the map stays as small as the running actions.
    std::erase_if(actions, [](const auto& pair) { return !pair.second.target || pair.second.list.empty(); });
}

size_t GActionManager::Count() const {
    size_t count = cacheActions.size();
    for (const auto& [key, entry] : actions) count += entry.target ? entry.list.size() : 0;
    return count;
}

REEF_EXPOSE(GActionManager, s) {
    s.Function("Run", &GActionManager::Run);
    s.Function("Stop", &GActionManager::Stop);
    s.Function("StopAll", &GActionManager::StopAll);
}

}  // namespace reef
