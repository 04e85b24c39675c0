// The script functions that survey the whole program: what can be pressed, what is alive, what is shipped.

#include <malloc.h>

#include "core/global.h"
#include "engine/base/application.h"
#include "engine/render/display.h"
#include "engine/render/draw_scene.h"
#include "engine/render/screen.h"
#include "engine/resources/content.h"
#include "engine/scene/world.h"
#include "engine/widgets/pointer.h"
#include "net/net_center.h"
#include "net/routing.h"
#include "tools/drive/session.h"
#include "tools/hostile/mutator.h"
#include "ui/windows/ui_popup.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace reef::drive {
namespace {

void CollectButtons(const SceneObject& object, std::vector<Vec2>& points) {
    if (!object.ActiveInHierarchy()) return;
    if (Pointer::Handles<PointerClickHandler>(object)) {
        const Vec2 point = Pointer::LocalToScreen(object, object.LocalRect().Centre());
        const std::vector<RaycastHit> hits = Pointer::RaycastAll(point);
        if (Rect{{0, 0}, Screen::Size()}.Contains(point) && !hits.empty() && hits[0].object->IsInside(object))
            points.push_back((point / Screen::Size() - 0.5f) * Screen::UiSize());
    }
    for (const SceneObject* child : object.Children()) CollectButtons(*child, points);
}

std::vector<Vec2> Buttons(ObjectRef within) {
    std::vector<Vec2> points;
    if (within) {
        CollectButtons(*within, points);
    } else {
        for (const SceneObject* root : World::Roots()) CollectButtons(*root, points);
    }
    return points;
}

std::vector<std::string> Windows() {
    std::vector<std::string> names;
    for (const UIPopup::NodeInfo& window : UIPopup::nodes) names.push_back(window.nodeName);
    return names;
}

/// Unlike the resident size, this does not depend on what the allocator keeps in reserve.
size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

std::map<std::string, int64_t> Census() {
    Session::Current().GetClient().Draw();  // a texture is counted from its first use
    int64_t listeners = 0;
    for (const std::string& key : NetCenter::ListenedKeys()) listeners += NetCenter::ListenerCount(key);
    return {{"objects", SceneObject::LiveCount()},
            {"listeners", listeners},
            {"textures", DrawStats().liveTextures},
            {"kilobytes", HeapBytes() / 1024}};
}

std::vector<std::string> Templates(std::string_view folder) {
    constexpr std::string_view kExtension = ".xml";
    std::vector<std::string> names;
    for (const std::string& file : Content::List(folder)) {
        if (file.ends_with(kExtension)) names.push_back(file.substr(0, file.size() - kExtension.size()));
    }
    return names;
}

/// Screenshots at half their size, side by side.
class ContactSheet {
public:
    static constexpr int kColumns = 4, kChannels = 4;

    void Add(const Bitmap& shot) {
        const int width = shot.width / 2, height = shot.height / 2;
        const int left = count % kColumns * width, top = count / kColumns * height;
        ++count;
        sheet.width = kColumns * width;
        sheet.height = top + height;
        const size_t filled = sheet.rgba.size();
        sheet.rgba.resize(kChannels * sheet.width * sheet.height);
        // A row's empty places stay black rather than clear.
        for (size_t alpha = filled + kChannels - 1; alpha < sheet.rgba.size(); alpha += kChannels)
            sheet.rgba[alpha] = 255;
        for (int y = 0; y < height; ++y) {
            for (int byte = 0; byte < width * kChannels; ++byte) {
                const int x = byte / kChannels, channel = byte % kChannels;
                const auto at = [&](int dx, int dy) {
                    return shot.rgba[((2 * y + dy) * shot.width + 2 * x + dx) * kChannels + channel];
                };
                sheet.rgba[((top + y) * sheet.width + left) * kChannels + byte] =
                    (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) / 4;
            }
        }
    }

    Bitmap sheet;

private:
    int count = 0;
};

ContactSheet contacts;

void AddToSheet() {
    Session::Current().GetClient().Draw();
    contacts.Add(Session::Current().GetClient().GetDisplay().Screenshot());
}

std::string SaveSheet(std::string_view name) {
    return Session::Current().Save(name, std::exchange(contacts, {}).sheet);
}

}  // namespace

REEF_EXPOSE(Drive, s) {
    s.Function("rounds", &Rounds);
    s.Function("buttons", &Buttons);
    s.Function("windows", &Windows);
    s.Function("census", &Census);
    s.Function("templates", &Templates);
    s.Function("add_to_sheet", &AddToSheet);
    s.Function("save_sheet", &SaveSheet);
    s.Function(
        "after_frame", +[](Callback<void()> step) { Session::Current().afterFrame = std::move(step); });
    s.Function(
        "report_listener_errors", +[] { Global::enableHandleEventException = false; });
    s.Function(
        "cancel_quit", +[] { Application::quitRequested = false; });
}

}  // namespace reef::drive
