#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/render_texture.h"
#include "engine/render/view.h"

namespace reef {

class Renderer;

/// Drawing steps recorded once and run as often as wanted.
class CommandBuffer {
public:
    void Clear() { steps.clear(); }
    size_t Size() const { return steps.size(); }

    void SetRenderTarget(RenderTexturePtr target);
    void ClearRenderTarget(Color color);
    void SetGlobalFloat(std::string name, float value) { SetGlobal(std::move(name), Vec4(value, 0, 0, 0)); }
    void SetGlobalColor(std::string name, Color c) { SetGlobal(std::move(name), Vec4(c.r, c.g, c.b, c.a)); }
    /// A vector, a matrix or a texture.
    void SetGlobal(std::string name, Properties::Entry value);
    /// Draws it where it is at that time; one that is gone or inactive by then is skipped.
    void DrawRenderer(Ref<Renderer> renderer, MaterialPtr material, int pass = 0);
    void Blit(TexturePtr source, RenderTexturePtr target, MaterialPtr material = nullptr, int pass = 0);

    /// Runs the steps now, as seen in `view`, starting on `target`. Does nothing without a display.
    void Execute(const View& view, const RenderTexturePtr& target = nullptr) const;

private:
    struct Run;

    std::vector<std::function<void(Run&)>> steps;
};

}  // namespace reef
