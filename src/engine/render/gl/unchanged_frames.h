#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

/// A frame whose calls into OpenGL would be those of the frame on the screen is not drawn, and the screen keeps its
/// picture. DrawScene holds its calls back from BeginFrame to EndFrame and signs what they depend on as it makes them:
/// the batcher's vertices and their states, the programs' inputs, the textures by stamp, the targets and their clears.
/// A frame that also changes what lasts beyond it (a texture made or written, a buffer grown) is always drawn.
namespace reef::gl {

/// On by default.
void SkipUnchangedFrames(bool skip);
bool SkipsUnchangedFrames();
/// Draws the next frame whatever it holds: the window was exposed, resized or restored, or another picture shown.
void RedrawNextFrame();

void BeginFrame();
/// Drops the frame's calls when it is the same as the last one drawn.
void EndFrame();
/// Between BeginFrame and EndFrame.
bool InFrame();

/// Adds to the frame's signature; outside a frame it does nothing. A value is signed by its bytes, so it has no
/// padding.
void Sign(const void* data, size_t bytes);
template <class T>
void Sign(const T& value) {
    static_assert(std::is_standard_layout_v<T> && !std::is_pointer_v<T>);
    Sign(&value, sizeof value);
}

/// A call that changes something that outlives the frame: the frame is drawn.
void NoteLasting();

/// For Present, once a frame: whether there is a new picture to show. A Present with no DrawScene before it shows
/// someone else's picture, so the frame after it is drawn.
bool TakeNewPicture();

}  // namespace reef::gl
