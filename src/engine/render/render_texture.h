#pragma once

#include "engine/render/material.h"

namespace reef {

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// A texture that can be drawn into. Wherever one is a target, null means the display.
class RenderTexture final : public Texture {
public:
    enum class Format {
        Color,  ///< eight bits a channel, as the display has
        Hdr,    ///< half floats, which hold more than 1 and the faintest tails of a blur
    };

    static RenderTexturePtr Create(int width, int height, Format format = Format::Color);

    /// One from a pool, with undefined content. It is free for the next caller once the last pointer is dropped, and
    /// leaves the pool after some frames without use. Sizes below 1 are raised to 1.
    static RenderTexturePtr Temporary(int width, int height, Format format = Format::Color);

    Format GetFormat() const { return StoresHalfFloats() ? Format::Hdr : Format::Color; }
    /// Whether the display can draw into half floats; otherwise an HDR texture would draw nothing. Needs a display.
    static bool HdrDrawable();

    ~RenderTexture() override;

    /// These need a display.
    unsigned Framebuffer() const;
    Bitmap Read() const;

private:
    using Texture::Texture;

    mutable unsigned framebuffer = 0;
    mutable int framebufferContext = 0;
};

/// Replaces all of `target` with `source` (the shader's "_MainTex") drawn through one pass of the material, or copied.
void Blit(const Texture& source, const RenderTexturePtr& target, const Material* material = nullptr, int pass = 0);

}  // namespace reef
