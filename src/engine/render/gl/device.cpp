/*
 * Keeps what the OpenGL side of the renderer shares: the number of the open context, the target
 * that stands in for the window, the running stats and the textures drawn so far. Calls made with
 * Run may execute later on another thread, so their lambdas carry values; those given to RunNow
 * may hold references, because it waits. Targets, sizes and clear colours are also signed, which
 * lets an unchanged frame be recognised.
 */
#include "engine/render/gl/device.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/gl/render_thread.h"
#include "engine/render/gl/unchanged_frames.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace reef::gl {
namespace {

int contextsOpened = 0;
int context = 0;
const RenderTexture* displayTarget = nullptr;
RenderStats stats;
std::vector<const Texture*> drawn;

}  // namespace

int Context() { return context; }

void OpenContext() {
    // Numbers are not reused: after opening, closing and opening again this is 2, so a name kept
    // beside 1 is known to be stale.
    context = ++contextsOpened;
    Run([] { glDisable(GL_DITHER); });
}

void CloseContext() {
    context = 0;
    ForgetNames();
    stats = {};
    drawn.clear();
}

void SetDisplayTarget(const RenderTexture* target) {
    displayTarget = target;
    RedrawNextFrame();
}

namespace {

Vec2 Bind(const RenderTexture* target) {
    if (!target) target = displayTarget;
    const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Screen::Size();
    const unsigned framebuffer = target ? target->Framebuffer() : 0;
    Sign(framebuffer);
    Sign(size);
    Run([framebuffer, size] {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, int(size.x), int(size.y));
    });
    return size;
}

}  // namespace

Vec2 BindTarget(const RenderTexture* target) {
    // What is drawn outside a frame changes what a frame reads or shows.
    if (!InFrame()) {
        if (target) {
            target->Touch();
        } else {
            RedrawNextFrame();
        }
    }
    return Bind(target);
}

void Clear(Color color) {
    Sign(color);
    Run([color] {
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    });
}

Bitmap ReadPixels(const RenderTexture* target) {
    // Goes through Bind and not BindTarget, because reading changes nothing that would call for a
    // Touch or a redraw.
    const glm::ivec2 size(Bind(target));
    const size_t stride = size_t(size.x) * 4;
    Bitmap bitmap{size.x, size.y, std::vector<uint8_t>(stride * size.y)};
    uint8_t* rows = bitmap.rgba.data();
    RunNow([&] { glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows); });
    // OpenGL gives the bottom row first, so rows trade places. With 5 rows, 0 swaps with 4, then 1
    // with 3, and 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(rows + y * stride, rows + (y + 1) * stride, rows + (size.y - 1 - y) * stride);
    return bitmap;
}

RenderStats& Stats() { return stats; }

void NoteDrawn(const Texture& texture) {
    if (std::find(drawn.begin(), drawn.end(), &texture) != drawn.end()) return;
    drawn.push_back(&texture);
    stats.drawnTextureBytes += texture.Bytes();
}

std::span<const Texture* const> DrawnTextures() { return drawn; }

void ForgetDrawn() {
    drawn.clear();
    stats.drawnTextureBytes = 0;
}

}  // namespace reef::gl
