/*
 * Opens windows as children of one canvas and mirrors them in `nodes`, sorted by order from back
 * to front. Load makes a window from its template, Add finds its place in the list and among the
 * siblings, and Restack spreads the windows in depth. When a window is destroyed, its
 * UIPopupProperty reports back to OnNodeDestroy, which drops the node. Posts wait in a separate
 * list, from which LateUpdate takes one when `PostNext` allows it. The lists are static, but they
 * belong to the layer that is alive in `inst`.
 */
#include "ui/windows/ui_popup.h"

#include <algorithm>

#include "battle/effects/sorting/sorting_node.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "engine/anim/calm.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/widgets/image.h"

namespace reef {

REEF_COMPONENT(UIPopupProperty);
REEF_COMPONENT(UIPopup);

Ref<UIPopup> UIPopup::inst;
std::vector<UIPopup::NodeInfo> UIPopup::nodes;
std::vector<UIPopup::PostInfo> UIPopup::posts;
bool UIPopup::PostNext = true;
int UIPopup::opening = 0;

namespace {
/// The full-screen shade at the root of a window.
constexpr std::string_view kDim = "mask";
}  // namespace

void UIPopupProperty::Describe(Members<UIPopupProperty>& m) {
    m.Base<Component>();
    m.Field("order", &UIPopupProperty::order);
    m.Field("depth", &UIPopupProperty::depth);
    // A clone does not inherit the name, so destroying a copy of a window does not take out the
    // node of the original.
    m.Field("nodeName", &UIPopupProperty::nodeName).NotCloned();
}

void UIPopupProperty::OnDestroy() { UIPopup::OnNodeDestroy(nodeName); }

void UIPopup::Describe(Members<UIPopup>& m) {
    m.Base<Component>();
    m.Field("canvas", &UIPopup::canvas);
}

void UIPopup::OnWake() {
    canvas = Object().Child(0);
    inst = this;
}

// The lists are static and would outlive the scene: leftover nodes would make the next layer
// refuse windows as already open and count wrong sibling places.
void UIPopup::OnDestroy() {
    inst = nullptr;
    nodes.clear();
    posts.clear();
}

ObjectRef UIPopup::Load(std::string_view bundleName, std::string_view prefabName, bool checkReduplicate) {
    const std::string nodeName = fmt::format("{0}_{1}", bundleName, prefabName);
    if (CheckReduplicate(nodeName, checkReduplicate)) return nullptr;
    if (!IsReady()) Fail("cannot open {}: the scene has no popup layer", nodeName);

    // A window is made awake, so it can open another before it is placed; it is then a window all the same.
    const auto window = [&] {
        ++opening;
        // Counts down on every way out, a throw included. A count stuck above 0 would silence the
        // warning in Restack and keep WindowsAhead from ever finding the scene quiet.
        struct Opened {
            ~Opened() { --opening; }
        } opened;
        return Asset::LoadPrefab<UIPopupProperty>(inst->canvas, bundleName, prefabName, true);
    }();
    EventCenter::Trigger(Events::UI_POPUP_WINDOW, {bundleName, prefabName});
    if (!window) return nullptr;
    Add(nodeName, *window);
    return window->Object();
}

bool UIPopup::CheckReduplicate(std::string_view nodeName, bool checkReduplicate) {
    // With the check turned off the answer is false even for a window that is open.
    return checkReduplicate &&
           std::any_of(nodes.begin(), nodes.end(), [&](const NodeInfo& node) { return node.nodeName == nodeName; });
}

void UIPopup::Add(std::string_view nodeName, UIPopupProperty& window) {
    window.nodeName = nodeName;
    Calm::Stir();
    // The search stops at the first strictly higher order, so a window opens in front of its
    // equals. With orders 0, 1, 1, 5 open, a new 1 gets index 3, just behind the 5.
    const auto place =
        std::find_if(nodes.begin(), nodes.end(), [&](const NodeInfo& node) { return node.order > window.order; });
    // The index in `nodes` serves as the sibling index, which is why the list and the canvas must
    // keep the same order.
    window.Object().SetSiblingIndex(static_cast<int>(place - nodes.begin()));
    nodes.insert(place, {window.nodeName, window.order, window.depth});
    inst->Restack();
}

// Walks the children from back to front, and each window's depth moves those after it. Depths of
// 1, 2 and 1 put three windows at z 0, -1 and -3. A child that is no window takes the current z
// and adds nothing.
void UIPopup::Restack() {
    float z = 0;
    for (SceneObject* child : canvas->Children()) {
        child->SetLocalPosition(Vec3(Vec2(child->LocalPosition()), z));
        if (const auto window = child->GetComponent<UIPopupProperty>()) {
            z -= window->depth;
        } else if (opening == 0) {
            Log::Warning("Popup child error {0}", child->Name());
        }
    }
    SortingNodeManager::needSorting = true;
    DimOnce();
}

void UIPopup::OnNodeDestroy(std::string_view nodeName) {
    const auto node =
        std::find_if(nodes.begin(), nodes.end(), [&](const NodeInfo& open) { return open.nodeName == nodeName; });
    // The node may be gone already, taken out by Clear or by the end of the layer; the check for
    // an empty screen still runs.
    if (node != nodes.end()) nodes.erase(node);
    Calm::Stir();
    // The touch effect is a node too, and is always there.
    if (nodes.size() <= 1) EventCenter::Trigger(Events::UI_POPUP_CLEAR);
}

void UIPopup::Clear() {
    // The place of a new window counts the nodes, so the touch effect keeps its node as well as its object.
    constexpr std::string_view kTouchEffect = "ui_base_touch_effect";
    // Counts down, so that a child leaving the canvas does not shift the indices still to come.
    // Children without the property, such as copies, are destroyed too.
    for (int i = inst->canvas->ChildCount() - 1; i >= 0; --i) {
        const ObjectRef child = inst->canvas->Child(i);
        const auto window = child->GetComponent<UIPopupProperty>();
        if (!window || window->nodeName != kTouchEffect) Destroy(child);
    }
    std::erase_if(nodes, [&](const NodeInfo& node) { return node.nodeName != kTouchEffect; });
}

void UIPopup::Post(std::string_view bundleName, std::string_view prefabName, float order, Callback<void()> action) {
    // Sorted from high to low, the reverse of `nodes`, with equals in order of arrival: after 5
    // and 3, another 5 goes between them.
    const auto place =
        std::find_if(posts.begin(), posts.end(), [&](const PostInfo& post) { return post.order < order; });
    posts.insert(place, {std::string(bundleName), std::string(prefabName), order, std::move(action)});
}

// Each window dims the screen behind it, and two dims over one another would leave the screen all but black: only
// the frontmost shown one darkens, and it keeps everything behind it from the touch on its own.
void UIPopup::DimOnce() {
    bool dimmed = false;
    // The last sibling is the frontmost, so the walk runs backwards. Each shade is switched on or
    // off on every pass, so one that was off comes back when the window before it closes.
    for (auto child = canvas->Children().rbegin(); child != canvas->Children().rend(); ++child) {
        const Ref<Image> dim = (*child)->ActiveInHierarchy() ? (*child)->Find<Image>(kDim) : nullptr;
        if (!dim) continue;
        dim->SetEnabled(!dimmed);
        // A shade whose own object is inactive darkens nothing, so the next one behind it stays
        // enabled.
        dimmed = dimmed || dim->Object().ActiveInHierarchy();
    }
}

void UIPopup::LateUpdate() {
    // Repeated each frame because a window can be hidden, shown or destroyed without a Restack.
    DimOnce();
    if (!PostNext || posts.empty()) return;
    // Taken off the list, and `PostNext` cleared, before anything runs: the window or action may
    // post again, or set `PostNext` for the next one, and neither must be undone afterwards.
    const PostInfo post = std::move(posts.front());
    posts.erase(posts.begin());
    PostNext = false;
    if (post.action == nullptr) {
        Load(post.bundleName, post.prefabName, true);
    } else {
        post.action();
    }
}

REEF_EXPOSE(UIPopup, s) {
    s.Variable("inst", &UIPopup::inst);
    s.Variable("PostNext", &UIPopup::PostNext);
    // Default arguments are lost through a function pointer, so each argument count has its own
    // entry.
    s.Function(
        "Load", +[](std::string_view bundle, std::string_view prefab) { return UIPopup::Load(bundle, prefab); });
    s.Function(
        "Load", +[](std::string_view bundle, std::string_view prefab, bool once) {
            return UIPopup::Load(bundle, prefab, once);
        });
    s.Function(
        "Load", +[](std::string_view bundle, std::string_view prefab, bool once, std::string_view className) {
            const ObjectRef window = UIPopup::Load(bundle, prefab, once);
            return window ? window->GetComponent(className) : nullptr;
        });
    // Stands in for the template Copy, which has no single address to expose: the component is
    // found on the clone by its class name.
    s.Function(
        "Copy", +[](Ref<Component> original) {
            return Clone(original->Object(), UIPopup::inst->canvas)->GetComponent(original->GetClass().name);
        });
    s.Function("Post", &UIPopup::Post);
    s.Function("Clear", &UIPopup::Clear);
    s.Function("CheckReduplicate", &UIPopup::CheckReduplicate);
    s.Function("IsReady", &UIPopup::IsReady);
}

}  // namespace reef
