/*
 * Sends an outside harness two kinds of JSON: the whole scene tree once a second, whether or not
 * recording is on, and touches and typed text while it is. DumpHierarchy walks the tree and
 * rebuilds the map from path to node key. TouchRecord looks the touched object up in that map, so
 * a touch refers to the last dump and not to the scene of the moment.
 */
#include "boot/dev/test_framework.h"

#include "core/logging.h"
#include "engine/render/input.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr float kDumpSeconds = 1;

// One decimal for each part: (12.34, 5) becomes "(12.3, 5.0)".
std::string VectorText(Vec2 v) { return Format("({0:F1}, {1:F1})", v.x, v.y); }
std::string VectorText(Vec3 v) { return Format("({0:F1}, {1:F1}, {2:F1})", v.x, v.y, v.z); }

/// An object with a rectangle is placed by it; any other by its position.
Json PlacementRecord(const SceneObject& object) {
    // A size of exactly zero counts as having no rectangle, so a rectangle shrunk to nothing is
    // also reported as a Transform.
    Json record = object.Size() == Vec2(0)
                      ? Json::Object({{"type", "Transform"}, {"position", VectorText(object.Position())}})
                      : Json::Object({{"type", "RectTransform"},
                                      {"anchors", VectorText(object.AnchoredPosition())},
                                      {"size", VectorText(object.SizeDelta())}});
    return record.Set("scale", VectorText(object.LocalScale())).Set("rotation", VectorText(object.LocalEuler()));
}

Json ComponentRecords(const SceneObject& object) {
    // The placement always takes the first place, ahead of the real components, so the list is
    // never empty.
    Json records = Json::Array({PlacementRecord(object)});
    for (const auto& component : object.Components()) {
        Json record = Json::Object({{"type", component->GetClass().name}});
        if (const auto* label = dynamic_cast<const Text*>(component.get())) record.Set("text", label->GetText());
        records.Push(record);
    }
    return records;
}

/// The first button under the pointer, or else the hindmost thing there.
ObjectRef TouchTarget() {
    // Each hit replaces the one before until a button ends the loop: icon, button, panel gives the
    // button, while icon, panel gives the panel. With no hit the reference stays empty, which
    // TouchRecord allows for.
    ObjectRef target;
    for (const RaycastHit& hit : Pointer::RaycastAll(Input::PointerPosition())) {
        target = hit.object;
        if (target->GetComponent<Button>()) break;
    }
    return target;
}

}  // namespace

Ref<TestFramework> TestFramework::Initialize() {
    const ObjectRef object = Template::Find("ui/dev/recorder")->Instantiate();
    // Otherwise the next scene change would take the recorder away in the middle of a session.
    World::KeepAcrossScenes(*object);
    return object->GetComponent<TestFramework>();
}

void TestFramework::Describe(Members<TestFramework>& m) {
    REEF_FIELDS(TestFramework, caption, logInteraction, setHierarchy, recording);
    m.Method("ToggleRecording", &TestFramework::ToggleRecording);
}

void TestFramework::OnWake() {
    // The first dump is due without a wait, because touches find no node key until one has run.
    CallEvery(0, kDumpSeconds, &TestFramework::DumpHierarchy);
    World::SceneLoaded().Add(this,
                             [](const std::string& name) { GameLogger::LogWarningFormat("OnSceneLoaded {0}", name); });
}

void TestFramework::ToggleRecording() {
    recording = !recording;
    // The caption names what the next press will do, not the present state.
    caption->SetText(recording ? "Stop" : "Record");
    caption->SetColor(recording ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
}

void TestFramework::Update() {
    if (Input::PointerWentDown()) PassOn(TouchRecord());
    // Joins all text events of a frame into one record; a frame without text sends none.
    std::string typed;
    for (const InputEvent& event : Input::Events()) {
        if (event.kind == InputEvent::Kind::Text) typed += event.text;
    }
    if (!typed.empty()) PassOn(Json::Object({{"action", "input"}, {"text", typed}}));
}

Json TestFramework::TouchRecord() const {
    const ObjectRef object = TouchTarget();
    // An object that is newer than the last dump has no key yet. Its touch still goes out with the
    // point, but with an empty target, just as when nothing was hit.
    const auto known = object ? keys.find(object->Path()) : keys.end();
    const Json target =
        known == keys.end()
            ? Json::Object()
            : Json::Object({{"name", object->Name()}, {"index", known->second}, {"path", known->first}});
    return Json::Object({{"action", "touch"}, {"point", VectorText(Input::PointerPosition())}, {"target", target}});
}

void TestFramework::PassOn(Json record) {
    // Records made while recording is off are dropped here. The time is unscaled, so a paused or
    // slowed game does not distort the gaps between records.
    if (recording) logInteraction(record.Set("time", Time::UnscaledNow()).Dump());
}

void TestFramework::DumpHierarchy() {
    // Starts afresh so that a path which has left the scene no longer matches a touch.
    keys.clear();
    Json nodes = Json::Array();
    for (const SceneObject* root : World::Roots()) Walk(*root, root->SiblingIndex(), nodes);
    setHierarchy(nodes.Dump());
}

void TestFramework::Walk(const SceneObject& object, int key, Json& nodes) {
    // Objects with the same path share one entry, and the one walked last sets the key.
    keys[object.Path()] = key;
    nodes.Push(Json::Object(
        {{"index", key}, {"name", object.Name()}, {"path", object.Path()}, {"components", ComponentRecords(object)}}));
    // A parent with key 2 gives its children 3, 4 and 5. Counting starts anew below each parent,
    // so the children of node 3 begin at 4.
    for (int index = 0; const SceneObject* child : object.Children()) Walk(*child, key + 1 + index++, nodes);
}

REEF_COMPONENT(TestFramework);

REEF_EXPOSE(TestFramework, s) { s.Function("Initialize", &TestFramework::Initialize); }

}  // namespace reef
