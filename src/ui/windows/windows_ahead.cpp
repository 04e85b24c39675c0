#include "ui/windows/windows_ahead.h"

#include <utility>

#include "core/assets/asset.h"
#include "core/logging.h"
#include "engine/render/gl/device.h"
#include "engine/render/input.h"
#include "engine/resources/content.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text/glyph_page.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr std::string_view kTouchEffect = "ui_base_touch_effect";
// Glyphs drawn ahead stop here, so that the words of the windows that open never fill the page: a full page makes
// every text on the screen draw its glyphs again on a new one.
constexpr float kMostPageFilledAhead = 0.5f;
// The page fills as windows open. From here on the next quiet frame starts a fresh one, so that no window's first frame
// is the one that finds the page full, drawing all its glyphs again on a new page while the player waits. A window asks
// for a tenth of a page at most.
constexpr float kFreshPageFrom = 0.8f;

bool Quiet() {
    if (!Input::Events().empty() || Input::PointerHeld()) return false;
    if (!UIPopup::IsReady() || UIPopup::opening > 0 || !UIPopup::posts.empty()) return false;
    return std::all_of(UIPopup::nodes.begin(), UIPopup::nodes.end(),
                       [](const UIPopup::NodeInfo& node) { return node.nodeName == kTouchEffect; });
}

void MakeReady(std::string_view window) {
    const size_t slash = window.find('/');
    if (slash == window.npos) {
        GameLogger::LogWarning(fmt::format("WindowsAhead: \"{}\" is no bundle/template", window));
        return;
    }
    const auto prefab = Asset::FindPrefab(window.substr(0, slash), window.substr(slash + 1));
    if (!prefab) return;
    // A copy under an inactive holder wakes none of its components: nothing runs, is sent or shows. Its texts are laid
    // out in the popup layer's rectangle, as the window's will be.
    const ObjectRef holder = SceneObject::Create("windows_ahead", UIPopup::inst->canvas);
    holder->SetActive(false);
    holder->SetAnchors(Vec2(0), Vec2(1));
    holder->SetSizeDelta(Vec2(0));
    const ObjectRef copy = prefab->Instantiate(holder);
    if (copy && GlyphPage::Current()->Filled() < kMostPageFilledAhead) {
        std::vector<GlyphRequest> wanted;
        for (const Ref<Text>& text : copy->GetComponentsInChildren<Text>(true)) text->WantedGlyphs(wanted);
        GlyphPage::Current()->Prepare(wanted);
    }
    DestroyNow(holder);
}

void StartFreshGlyphPage() {
    GlyphPage::StartNew();
    // Its upload too is done now rather than in the frame of an opening.
    if (gl::Context()) GlyphPage::Current()->GetTexture()->Handle();
}

}  // namespace

REEF_COMPONENT(WindowsAhead);

void WindowsAhead::Describe(Members<WindowsAhead>& m) {
    m.Base<Component>();
    m.Field("windows", &WindowsAhead::windows);
    m.Field("quietSeconds", &WindowsAhead::quietSeconds);
}

void WindowsAhead::Update() {
    if (std::exchange(madeFor, Content::Revision()) != Content::Revision()) next = 0;
    const bool quiet = Quiet();
    if (quiet && GlyphPage::Current()->Filled() >= kFreshPageFrom) {
        StartFreshGlyphPage();
        // The glyphs of their words are drawn on the fresh page too.
        next = 0;
    }
    if (next >= windows.size()) return;
    quietFor = quiet ? quietFor + Time::UnscaledDelta() : 0;
    if (quietFor < quietSeconds) return;
    MakeReady(windows[next++]);
}

}  // namespace reef
