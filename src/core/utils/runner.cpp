#include "core/utils/runner.h"

#include "engine/scene/world.h"

namespace reef::Utils {

Component& Inst() {
    static Ref<Component> runner;
    if (!runner) {
        const ObjectRef object = SceneObject::Create("Utils");
        World::KeepAcrossScenes(*object);
        runner = object->AddComponent<Component>();
    }
    return *runner;
}

}  // namespace reef::Utils
