// The script functions that survey the whole program: what can be pressed, what is alive, what is shipped.

#include <fstream>
#include <optional>

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include "core/actions/action_manager.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/anim/timers.h"
#include "engine/anim/tween.h"
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/render/display.h"
#include "engine/render/draw_scene.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/resources/content.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"
#include "engine/script/lua_state.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text/glyph_page.h"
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

/// Calls `visit` with each active object within `within`, or in the world.
template <class Visit>
void Walk(const SceneObject& object, const Visit& visit) {
    if (!object.ActiveInHierarchy()) return;
    visit(object);
    for (const SceneObject* child : object.Children()) Walk(*child, visit);
}

template <class Visit>
void Walk(ObjectRef within, const Visit& visit) {
    if (within) return Walk(*within, visit);
    for (const SceneObject* root : World::Roots()) Walk(*root, visit);
}

/// The middle of a button, on the screen, if a tap there reaches it.
std::optional<Vec2> TapPoint(const SceneObject& object) {
    if (!Pointer::Handles<PointerClickHandler>(object)) return {};
    const Vec2 point = Pointer::LocalToScreen(object, object.LocalRect().Centre());
    const std::vector<RaycastHit> hits = Pointer::RaycastAll(point);
    if (!Rect{{0, 0}, Screen::Size()}.Contains(point) || hits.empty() || !hits[0].object->IsInside(object)) return {};
    return point;
}

Vec2 ScreenToUi(Vec2 screen) { return screen / Screen::Size() * Screen::UiSize(); }

Vec2 UiAt(const SceneObject& object, Vec2 local) { return ScreenToUi(Pointer::LocalToScreen(object, local)); }

std::vector<Vec2> Buttons(ObjectRef within) {
    std::vector<Vec2> points;
    Walk(within, [&](const SceneObject& object) {
        if (const auto point = TapPoint(object)) points.push_back(ScreenToUi(*point) - Screen::UiSize() / 2.0f);
    });
    return points;
}

/// The first text that a button shows, if any.
std::string CaptionOf(const SceneObject& button) {
    std::string caption;
    Walk(button, [&](const SceneObject& object) {
        const Ref<Text> text = object.GetComponent<Text>();
        if (caption.empty() && text) caption = text->GetText();
    });
    return caption;
}

/// What tells apart the buttons of `buttons(within)`, in the same order: the name of each and its caption.
std::vector<std::string> ButtonLabels(ObjectRef within) {
    std::vector<std::string> labels;
    Walk(within, [&](const SceneObject& object) {
        if (TapPoint(object)) labels.push_back(fmt::format("{} {}", object.Name(), CaptionOf(object)));
    });
    return labels;
}

/// The buttons whose own hit area, padding included, is narrower or lower than `least` design units.
std::vector<std::string> SmallButtons(ObjectRef within, float least) {
    std::vector<std::string> small;
    Walk(within, [&](const SceneObject& object) {
        if (!TapPoint(object)) return;
        Rect area = object.LocalRect();
        if (const Ref<Graphic> graphic = object.GetComponent<Graphic>(); graphic && graphic->raycastTarget)
            area = {area.min - graphic->raycastPadding, area.max + graphic->raycastPadding};
        const Vec2 size = glm::abs(UiAt(object, area.max) - UiAt(object, area.min));
        constexpr float kRounding = 0.5f;  // a screen that is not the design size measures 44 as 43.99
        if (glm::min(size.x, size.y) < least - kRounding)
            small.push_back(fmt::format("{} {:.0f}x{:.0f}", object.Path(), size.x, size.y));
    });
    return small;
}

/// The texts whose letters are shown smaller than `least` design units, shrinking to fit included. Those folded away
/// to nothing are not shown at all.
std::vector<std::string> SmallTexts(ObjectRef within, float least) {
    std::vector<std::string> small;
    Walk(within, [&](const SceneObject& object) {
        const Ref<Text> text = object.GetComponent<Text>();
        if (!text || text->GetText().empty()) return;
        const float shown =
            text->FontSize() * text->ShownScale() * glm::distance(UiAt(object, {0, 1}), UiAt(object, {0, 0}));
        if (shown > 0 && shown < least)
            small.push_back(fmt::format("{} {:.0f}: {}", object.Path(), shown, text->GetText()));
    });
    return small;
}

std::vector<std::string> Windows() {
    std::vector<std::string> names;
    for (const UIPopup::NodeInfo& window : UIPopup::nodes) names.push_back(window.nodeName);
    return names;
}

#ifndef __SANITIZE_ADDRESS__
/// The number in `<tag type="kind" ... size="N"/>`, the last such line of the allocator's report.
size_t ReportedSize(std::string_view report, std::string_view tag, std::string_view kind) {
    const size_t line = report.rfind(fmt::format("<{} type=\"{}\"", tag, kind));
    if (line == report.npos) Fail("the allocator does not report its {} {}", kind, tag);
    const size_t size = report.find("size=\"", line) + 6;
    return std::stoull(std::string(report.substr(size, report.find('"', size) - size)));
}
#endif

/// Unlike the resident size, this does not depend on what the allocator keeps in reserve. It counts every thread's
/// arena, which mallinfo does not.
size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    char* text = nullptr;
    size_t length = 0;
    std::FILE* stream = open_memstream(&text, &length);
    malloc_info(0, stream);
    std::fclose(stream);
    const std::string report(text, length);
    std::free(text);
    return ReportedSize(report, "system", "current") - ReportedSize(report, "total", "fast") -
           ReportedSize(report, "total", "rest") + ReportedSize(report, "total", "mmap");
#endif
}

/// What the kernel holds in memory for the process, allocator reserves, code and driver buffers included.
int64_t ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) Fail("cannot read /proc/self/statm");
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

std::map<std::string, int64_t> Census() {
    Session::Current().GetClient().Draw();  // the display must be current
    const size_t textures = Texture::UploadLoaded();
    int64_t replyListeners = 0;
    for (const std::string& key : NetCenter::ListenedKeys()) replyListeners += NetCenter::ListenerCount(key);
    const size_t pending = Timers::PendingCount() + Tweens::PlayingCount() + PendingCallCount() + RoutineCount() +
                           GActionManager::inst.Count();
    return {{"objects", SceneObject::LiveCount()},
            {"listeners", replyListeners},
            {"bus", static_cast<int64_t>(EventCenter::ListenerCount())},
            {"pending", static_cast<int64_t>(pending)},
            {"textures", static_cast<int64_t>(textures)},
            {"glyph_pages", GlyphPage::LiveCount()},
            {"handles", static_cast<int64_t>(Asset::RecordedHandles())},
            {"heap", HeapBytes() / 1024},
            {"lua", LuaState::CollectedKilobytes()},
            {"resident", ResidentKilobytes()}};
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

void AddToSheet() { contacts.Add(Session::Current().Photograph()); }

std::string SaveSheet(std::string_view name) {
    return Session::Current().Save(name, std::exchange(contacts, {}).sheet);
}

}  // namespace

REEF_EXPOSE(Drive, s) {
    s.Function("rounds", &Rounds);
    s.Function("buttons", &Buttons);
    s.Function("button_labels", &ButtonLabels);
    s.Function("small_buttons", &SmallButtons);
    s.Function("small_texts", &SmallTexts);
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
