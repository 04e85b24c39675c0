#include "engine/render/render_texture.h"

#include <algorithm>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/render/gl/batcher.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/render_thread.h"
#include "engine/render/gl/unchanged_frames.h"

namespace reef {
namespace {

constexpr int kIdleFramesKept = 30;

struct Pooled {
    RenderTexturePtr texture;
    int idleFrames = 0;
};

std::vector<Pooled> pool;

}  // namespace

RenderTexturePtr RenderTexture::Create(int width, int height, Format format) {
    const RenderTexturePtr texture(new RenderTexture(width, height));
    if (format == Format::Hdr) texture->StoreHalfFloats();
    return texture;
}

RenderTexturePtr RenderTexture::Temporary(int width, int height, Format format) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (Pooled& pooled : pool) {
        const RenderTexture& texture = *pooled.texture;
        if (pooled.texture.use_count() > 1 || texture.Width() != width || texture.Height() != height ||
            texture.GetFormat() != format)
            continue;
        pooled.idleFrames = 0;
        return pooled.texture;
    }
    return pool.emplace_back(Create(width, height, format)).texture;
}

bool RenderTexture::HdrDrawable() {
    static int checkedContext = 0;
    static bool drawable = false;
    if (!gl::Context() || checkedContext == gl::Context()) return drawable;
    checkedContext = gl::Context();
    drawable = gl::RunNow([] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i) {
            const std::string_view extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
            if (extension == "GL_EXT_color_buffer_half_float" || extension == "GL_EXT_color_buffer_float") return true;
        }
        return false;
    });
    return drawable;
}

void gl::AgeTemporaries() {
    for (Pooled& pooled : pool) pooled.idleFrames = pooled.texture.use_count() > 1 ? 0 : pooled.idleFrames + 1;
    std::erase_if(pool, [](const Pooled& pooled) { return pooled.idleFrames > kIdleFramesKept; });
}

RenderTexture::~RenderTexture() {
    if (!framebuffer || framebufferContext != gl::Context()) return;
    gl::NoteLasting();
    gl::Run([name = framebuffer] { glDeleteFramebuffers(1, &name); });
}

unsigned RenderTexture::Framebuffer() const {
    const unsigned texture = Handle();
    if (!framebuffer) {
        framebufferContext = gl::Context();
        framebuffer = gl::NewFramebufferName();
        gl::NoteLasting();
        gl::Run([name = framebuffer, texture] {
            glBindFramebuffer(GL_FRAMEBUFFER, name);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        });
    }
    return framebuffer;
}

Bitmap RenderTexture::Read() const { return gl::ReadPixels(this); }

void Blit(const Texture& source, const RenderTexturePtr& target, const Material* material, int pass) {
    if (!gl::Context()) return;
    View view;
    view.size = gl::BindTarget(target.get());
    const Shader& shader = material ? *material->shader : *Shader::Default();

    gl::Batcher& batcher = gl::Batcher::Shared();
    batcher.Begin(view);
    batcher.Use(
        {.program = &shader.Compiled(pass, false), .texture = &source, .material = material, .blend = Blend::Opaque});
    constexpr uint32_t kWhite = 0xffffffff;
    batcher.Add({{{{-1, -1, 0, 1}, {0, 0}, kWhite},
                  {{-1, 1, 0, 1}, {0, 1}, kWhite},
                  {{1, 1, 0, 1}, {1, 1}, kWhite},
                  {{1, -1, 0, 1}, {1, 0}, kWhite}}});
    batcher.Flush();
}

}  // namespace reef
