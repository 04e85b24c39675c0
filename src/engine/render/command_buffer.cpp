/*
 * Records each drawing call as a closure over its arguments, and replays the closures in order.
 * One Run passes through them all, so a render target set by one step holds for later clears and
 * renderer draws, while Blit brings its own.
 */
#include "engine/render/command_buffer.h"

#include "engine/render/gl/device.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace reef {

// Made afresh by each Execute, so no target carries over to the next.
struct CommandBuffer::Run {
    View view;
    RenderTexturePtr target;
};

void CommandBuffer::SetRenderTarget(RenderTexturePtr target) {
    steps.push_back([target](Run& run) { run.target = target; });
}

void CommandBuffer::ClearRenderTarget(Color color) {
    steps.push_back([color](Run& run) {
        gl::BindTarget(run.target.get());
        gl::Clear(color);
    });
}

void CommandBuffer::SetGlobal(std::string name, Properties::Entry value) {
    steps.push_back([name, value](Run&) { Shader::Globals().Set(name, value); });
}

void CommandBuffer::DrawRenderer(Ref<Renderer> renderer, MaterialPtr material, int pass) {
    steps.push_back([renderer, material, pass](Run& run) {
        if (!renderer || !renderer->Running()) return;
        // The view takes the size of the target bound at this moment.
        run.view.size = gl::BindTarget(run.target.get());
        gl::Batcher& batcher = gl::Batcher::Shared();
        batcher.Begin(run.view);
        Painter(batcher, run.view).Paint({renderer.Get()}, material.get(), pass);
        // Flushed within the step, before a later one changes the target or the globals.
        batcher.Flush();
    });
}

void CommandBuffer::Blit(TexturePtr source, RenderTexturePtr target, MaterialPtr material, int pass) {
    steps.push_back([=](Run&) { reef::Blit(source ? *source : *Texture::White(), target, material.get(), pass); });
}

void CommandBuffer::Execute(const View& view, const RenderTexturePtr& target) const {
    if (!gl::Context()) return;
    Run run{view, target};
    for (const auto& step : steps) step(run);
}

}  // namespace reef
