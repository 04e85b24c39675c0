#include "tools/drive/looking.h"

#include "engine/base/error.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "tools/drive/session.h"

namespace reef::drive {
namespace {

/// Whether the object is where the path leads. Ancestors may be left out between its names, but not before a leading
/// "/".
bool Matches(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    if (slash == 0) return !object.Parent();
    for (ObjectRef ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (Matches(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

ObjectRef FindLast(std::span<SceneObject* const> objects, std::string_view path) {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if (!(*it)->ActiveInHierarchy()) continue;
        if (Matches(**it, path)) return *it;
        if (const ObjectRef found = FindLast((*it)->Children(), path)) return found;
    }
    return nullptr;
}

void PrintTree(const SceneObject& object, int depth) {
    if (!object.ActiveInHierarchy()) return;
    std::string line = std::string(static_cast<size_t>(depth) * 2, ' ') + object.Name();
    for (const auto& component : object.Components()) line += fmt::format(" <{}>", component->GetClass().name);
    if (const Ref<Text> text = object.GetComponent<Text>()) line += fmt::format(" \"{}\"", text->GetText());
    fmt::print("{}\n", line);
    for (const SceneObject* child : object.Children()) PrintTree(*child, depth + 1);
}

void Tree(std::string_view path) {
    if (!path.empty()) return PrintTree(*Wait(path), 0);
    for (const SceneObject* root : World::Roots()) PrintTree(*root, 0);
}

std::string TextOf(std::string_view path) {
    const Ref<Text> text = Wait(path)->GetComponentInChildren<Text>();
    if (!text) Fail("\"{}\" shows no text", path);
    return text->GetText();
}

void WaitUntil(Callback<bool()> condition, std::optional<double> seconds) {
    if (!Session::Current().Await(condition, seconds.value_or(kDefaultWait))) Fail("the condition did not come true");
}

void WaitGone(std::string_view path, std::optional<double> seconds) {
    const auto gone = [&] { return !FindVisible(path); };
    if (!Session::Current().Await(gone, seconds.value_or(kDefaultWait))) Fail("\"{}\" did not go away", path);
}

}  // namespace

ObjectRef FindVisible(std::string_view path) { return FindLast(World::Roots(), path); }

ObjectRef Wait(std::string_view path, double seconds) {
    if (!Session::Current().Await([&] { return bool(FindVisible(path)); }, seconds)) {
        Fail("\"{}\" did not appear within {} s (the scene is \"{}\")", path, seconds, World::SceneName());
    }
    return FindVisible(path);
}

void WaitForScene(std::string_view name, double seconds) {
    if (!Session::Current().Await([&] { return World::SceneName() == name; }, seconds)) {
        Fail("the scene is still \"{}\", not \"{}\", after {} s", World::SceneName(), name, seconds);
    }
}

REEF_EXPOSE(Drive, s) {
    using Limit = std::optional<double>;
    s.Function(
        "wait", +[](std::string_view path, Limit limit) { return Wait(path, limit.value_or(kDefaultWait)); });
    s.Function(
        "wait_scene", +[](std::string_view name, Limit limit) { WaitForScene(name, limit.value_or(kDefaultWait)); });
    s.Function("wait_gone", &WaitGone);
    s.Function("wait_until", &WaitUntil);
    s.Function("find", &FindVisible);
    s.Function("text", &TextOf);
    s.Function("tree", &Tree);
    s.Function("scene", &World::SceneName);
}

}  // namespace reef::drive
