/*
 * Turns a named XML file into a shared, cached template and makes live objects from it. Find
 * compiles through ReadDraft and CompileDraft and keeps the result until the content revision
 * changes or DropUnused finds no other holder. Instantiate creates dormant objects and components,
 * sets their fields, and then refreshes the roots. These steps share one flat array, in which each
 * object is followed by its components.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/resources/content.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/templates/blueprint.h"
#include "engine/scene/templates/draft.h"

namespace reef {
namespace {

// Each use of the map goes through here, because this is where a changed content revision empties
// it. The map is never destroyed, so no template is torn down by it at exit.
std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Cache() {
    static auto& cache = *new std::map<std::string, std::shared_ptr<const Template>, std::less<>>;
    static int revision = 0;
    if (std::exchange(revision, Content::Revision()) != Content::Revision()) cache.clear();
    return cache;
}

SceneObject& Place(const Blueprint::Object& plan, SceneObject* parent) {
    SceneObject& object = Lifecycle::CreateDormant(plan.name, parent, plan.active);
    object.SetTag(plan.tag);
    if (plan.layer) object.SetLayer(*plan.layer);
    object.SetPivot(plan.pivot);
    object.SetAnchors(plan.anchorMin, plan.anchorMax);
    object.SetSizeDelta(plan.sizeDelta);
    object.SetLocalPosition(plan.at);
    object.SetAnchoredPosition(plan.at);
    object.SetLocalScale(plan.scale);
    object.SetLocalEuler(plan.euler);
    return object;
}

// Must walk the array in the order in which Instantiate filled it: an object with two components
// takes 0 to 2, so the next object is 3. The cast to void gives Set the address of the complete
// component.
void SetFields(const Blueprint& blueprint, std::span<Tracked* const> instance) {
    size_t index = 0;
    for (const Blueprint::Object& plan : blueprint.objects) {
        ++index;
        for (const Blueprint::Part& part : plan.parts) {
            void* self = dynamic_cast<void*>(instance[index++]);
            for (const Recipe& recipe : part.fields) recipe.field->Set(self, recipe.Make(instance));
        }
    }
}

}  // namespace

std::shared_ptr<const Template> Template::Find(std::string_view name) {
    if (const auto cached = Cache().find(name); cached != Cache().end()) return cached->second;
    const std::string file = std::string(name) + ".xml";
    const auto xml = Content::Read(file);
    if (!xml) return nullptr;
    // Entered before it is compiled, so that templates may name each other or themselves in their fields.
    const auto compiled = std::make_shared<Template>();
    Cache().emplace(name, compiled);
    try {
        *compiled = *Compile(*xml, file);
    } catch (...) {
        // An entry left here after a failure would make later calls return an empty template
        // instead of the error.
        Cache().erase(std::string(name));
        throw;
    }
    return compiled;
}

std::shared_ptr<const Template> Template::Compile(std::string_view xml, std::string_view fileName) {
    const auto compiled = std::make_shared<Template>();
    compiled->blueprint = std::make_shared<Blueprint>(CompileDraft(*ReadDraft(xml, fileName)));
    return compiled;
}

void Template::DropUnused() {
    // Dropping one template can release the last outside hold on another, so the passes repeat
    // until one erases nothing.
    while (std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

ObjectRef Template::Instantiate(ObjectRef parent) const {
    if (!blueprint) ThrowDeadRef();
    const auto held = blueprint;
    std::vector<Tracked*> instance;
    std::vector<SceneObject*> roots;
    for (const Blueprint::Object& plan : held->objects) {
        const bool isRoot = plan.parent < 0;
        SceneObject& object =
            Place(plan, isRoot ? parent.Get() : static_cast<SceneObject*>(instance[static_cast<size_t>(plan.parent)]));
        if (isRoot) roots.push_back(&object);
        instance.push_back(&object);
        for (const Blueprint::Part& part : plan.parts) instance.push_back(&Lifecycle::AddDormant(object, *part.type));
    }
    try {
        // Waits until the whole tree exists, since a link may point to an object further on.
        SetFields(*held, instance);
    } catch (...) {
        for (SceneObject* root : roots) DestroyNow(*root);
        throw;
    }
    const ObjectRef first = roots.empty() ? nullptr : roots.front();
    Lifecycle::Refresh(roots);
    return first;
}

const std::vector<Template::Mention>& Template::Mentions() const { return blueprint->mentions; }

}  // namespace reef
