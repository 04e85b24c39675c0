#pragma once

#include <span>

#include "engine/render/bitmap.h"
#include "engine/render/draw_scene.h"

namespace reef {
class RenderTexture;
class Texture;
}  // namespace reef

/// The OpenGL context, as the rest of the renderer needs it.
namespace reef::gl {

/// A number for the current context, or 0 when there is none. Whatever holds an OpenGL name keeps this beside it,
/// because it may outlive the context.
int Context();
void OpenContext();
void CloseContext();

/// What stands for the window when there is none; null draws to the window itself.
void SetDisplayTarget(const RenderTexture* target);

/// Directs drawing to all of `target` (null is the display) and returns its size in pixels.
Vec2 BindTarget(const RenderTexture* target);
void Clear(Color color);
/// The premultiplied pixels of a target.
Bitmap ReadPixels(const RenderTexture* target);

/// Drops the pooled render textures that have not been used for a while. Called once a frame.
void AgeTemporaries();

RenderStats& Stats();

/// Counts a texture bound for drawing into the frame's drawnTextureBytes, once a frame.
void NoteDrawn(const Texture& texture);
/// The textures that the frame has sampled so far; DrawScene starts it afresh.
std::span<const Texture* const> DrawnTextures();
void ForgetDrawn();

}  // namespace reef::gl
