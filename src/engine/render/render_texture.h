#pragma once

#include "engine/render/material.h"

namespace reef {

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// A texture that can be drawn into. Wherever one is a target, null means the display.
class RenderTexture final : public Texture {
public:
    static RenderTexturePtr Create(int width, int height);

    /// One from a pool, with undefined content. It is free for the next caller once the last pointer is dropped, and
    /// leaves the pool after some frames without use. Sizes below 1 are raised to 1.
    static RenderTexturePtr Temporary(int width, int height);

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
