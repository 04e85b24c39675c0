#pragma once

#include "engine/render/post/post_process.h"

namespace reef {

/// Lets what is bright glow.
class Bloom final : public PostEffect {
public:
    static void Describe(Members<Bloom>& m);

    bool HasWork() const override { return intensity > 0; }
    void Render(const RenderTexturePtr& source, const RenderTexturePtr& target) override;

    float intensity = 1;
    /// The brightness, from 0 to 1, above which a pixel glows.
    float threshold = 0.7f;
};

}  // namespace reef
