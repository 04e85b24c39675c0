/*
 * Draws one frame. DrawScene gathers the renderers once into a shared list, which is then ordered
 * afresh for each camera that draws. Cameras with a target texture go first, then those of the
 * display in turn, each as hooks, renderers, command buffers and image effects. Calls into hooks,
 * painting, buffers and effects go through Guard one by one.
 */
#include "engine/render/draw_scene.h"

#include <chrono>

#include "engine/base/error.h"
#include "engine/base/prefetch.h"
#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/unchanged_frames.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace reef {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr size_t kRenderersAhead = 8, kObjectsAhead = 8;

DrawList list;

// Made on first use, so that a registration from another file's static initialiser finds the
// vector already constructed.
std::vector<void (*)()>& Preparations() {
    static std::vector<void (*)()> preparations;
    return preparations;
}

/// Adds the time until it goes out of scope to the frame's build time.
class BuildTimer {
public:
    // Adds rather than sets, since a frame has one timer for the gathering and another for each
    // DrawRenderers call.
    ~BuildTimer() {
        gl::Stats().buildSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// The next running component of a kind beside the camera, from `index` on; `index` moves past it.
template <class T>
T* NextBeside(const Camera& camera, size_t& index) {
    // An index, with the size read anew at each step, stays usable when a hook adds components
    // between two calls; an iterator might not.
    while (index < camera.Object().Components().size()) {
        Component* component = camera.Object().Components()[index++].get();
        if (T* found = component->Running() ? dynamic_cast<T*>(component) : nullptr) return found;
    }
    return nullptr;
}

ImageEffect* NextEffect(const Camera& camera, size_t& index) {
    while (ImageEffect* effect = NextBeside<ImageEffect>(camera, index))
        if (effect->HasWork()) return effect;
    return nullptr;
}

bool HasEffects(const Camera& camera) {
    size_t index = 0;
    return NextEffect(camera, index) != nullptr;
}

// Builds the quads first, under the timer, and then binds, clears and flushes. Flush draws onto
// the bound target, so the clear has to come before it. Without a clear colour the quads land on
// what earlier cameras left there.
void DrawRenderers(const Camera* camera, const View& view, const RenderTexture* target, std::optional<Color> clear) {
    gl::Batcher& batcher = gl::Batcher::Shared();
    {
        const BuildTimer timer;
        batcher.Begin(view);
        Painter painter(batcher, view);
        const std::span<const DrawList::Entry> entries = list.Ordered(camera, view);
        for (size_t i = 0; i < entries.size(); ++i) {
            // In this order each renderer and its object are cache misses.
            if (i + kRenderersAhead < entries.size()) Prefetch(entries[i + kRenderersAhead].item->renderer, 3);
            if (i + kObjectsAhead < entries.size()) Prefetch(entries[i + kObjectsAhead].object, 2);
            const DrawItem& item = *entries[i].item;
            // The list keeps fully transparent renderers, which CollectDrawOrder hands on as well,
            // so they are dropped only here.
            if (item.scope.alpha > 0) Guard("drawing", [&] { painter.Paint(item); });
        }
    }
    gl::BindTarget(target);
    if (clear) gl::Clear(*clear);
    batcher.Flush();
}

void DrawCamera(const Camera& camera, const RenderTexturePtr& target, bool clear) {
    // Taken before the hooks run, so a hook that moves the camera does not alter the view of this
    // drawing.
    const View view = camera.CurrentView();
    size_t index = 0;
    while (CameraHook* hook = NextBeside<CameraHook>(camera, index)) Guard("camera hook", [&] { hook->OnPreRender(); });
    DrawRenderers(&camera, view, target.get(), clear ? std::optional(camera.background) : std::nullopt);
    for (const auto& buffer : camera.CommandBuffers()) Guard("command buffer", [&] { buffer->Execute(view, target); });
}

/// Passes the image from effect to effect; the last one writes to `target`.
void ApplyEffects(const Camera& camera, RenderTexturePtr image, const RenderTexturePtr& target) {
    size_t index = 0;
    ImageEffect* effect = NextEffect(camera, index);
    // The camera's hooks have run since the caller looked for effects and may have switched the
    // last one off; the image must still reach the target.
    if (!effect) return Blit(*image, target);
    while (effect) {
        // Looking one effect ahead tells whether this one is the last. With two effects, the first
        // writes to a temporary of the image's size and the second to the target.
        ImageEffect* next = NextEffect(camera, index);
        RenderTexturePtr result = next ? RenderTexture::Temporary(image->Width(), image->Height()) : target;
        // A failed effect is replaced by a plain copy, so the next one, or the target, still gets
        // a picture.
        if (!Guard("image effect", [&] { effect->OnRenderImage(image, result); })) Blit(*image, result);
        image = std::move(result);
        effect = next;
    }
}

void DrawToTexture(const Camera& camera) {
    if (!HasEffects(camera)) return DrawCamera(camera, camera.target, true);
    const RenderTexturePtr image = RenderTexture::Temporary(camera.target->Width(), camera.target->Height());
    DrawCamera(camera, image, true);
    ApplyEffects(camera, image, camera.target);
}

/// Up to the last camera with an effect the image is kept in a texture; from there on it is the display itself.
void DrawToDisplay(std::span<const Camera* const> cameras) {
    if (cameras.empty()) return DrawRenderers(nullptr, View::Default(), nullptr, kBlack);
    const Camera* lastWithEffects = nullptr;
    for (const Camera* camera : cameras)
        if (HasEffects(*camera)) lastWithEffects = camera;

    const auto screenSized = [] { return RenderTexture::Temporary(Screen::Width(), Screen::Height()); };
    RenderTexturePtr image = lastWithEffects ? screenSized() : nullptr;
    for (const Camera* camera : cameras) {
        // The first camera clears whatever its own setting, as nothing of this frame lies beneath
        // it.
        DrawCamera(*camera, image, camera->clear || camera == cameras.front());
        // With three cameras and effects on the second only, the first two draw into the texture,
        // the second's effects write both pictures to the display, and the third draws there
        // directly. The last camera with effects passes here even if its effects have gone since,
        // or the texture would never be shown.
        if (!image || (camera != lastWithEffects && !HasEffects(*camera))) continue;
        RenderTexturePtr result = camera == lastWithEffects ? nullptr : screenSized();
        ApplyEffects(*camera, image, result);
        image = std::move(result);
    }
}

}  // namespace

void BeforeEachDrawing(void (*prepare)()) { Preparations().push_back(prepare); }

void DrawScene() {
    if (!gl::Context()) return;
    for (void (*prepare)() : Preparations()) Guard("preparing to draw", prepare);
    RenderStats& stats = gl::Stats();
    stats.drawCalls = stats.quads = 0;
    stats.buildSeconds = 0;
    gl::ForgetDrawn();
    gl::BeginFrame();
    {
        const BuildTimer timer;
        list.Gather();
    }

    // Copies, because an effect may ask for the cameras, which sorts them.
    static std::vector<const Camera*> toTextures, toDisplay;
    toTextures.clear();
    toDisplay.clear();
    for (const Camera* camera : Camera::All()) {
        // A resting camera is not even cleared for, so its target texture keeps the earlier
        // picture.
        if (camera->restsWhenEmpty && !list.HasAnythingFor(*camera)) continue;
        (camera->target ? toTextures : toDisplay).push_back(camera);
    }
    // Textures come first, so that display cameras showing them get this frame's picture.
    for (const Camera* camera : toTextures) DrawToTexture(*camera);
    DrawToDisplay(toDisplay);
    gl::EndFrame();
    gl::AgeTemporaries();
}

const RenderStats& DrawStats() { return gl::Stats(); }

}  // namespace reef
