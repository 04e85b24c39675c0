/*
 * Turns what a renderer draws into clip-space quads with packed colours and hands them to the
 * batcher. Paint must come first for each item: it resets material, tint, tiling, texture,
 * scissor, program and space, then calls the renderer's Draw, which comes back through the drawing
 * methods. Those project corners with toClip, colour them with Pack and choose the batch with
 * UseStateFor just before adding quads. The fewer differences reach the draw state, the longer the
 * batches, which is why tint and tiling go into the vertices.
 */
#include "engine/render/painter.h"

#include "engine/base/error.h"
#include "engine/render/gl/program.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace reef {
namespace {

constexpr uint32_t kFullAlpha = 0xff000000;

/// The part of the screen, in clip space, that shows a rectangle of the world at depth z.
Rect ScissorOf(const Rect& world, float z, const View& view) {
    // Divides by w and cuts to the screen: a clip position with x = 3, y = -0.5 and w = 2 becomes
    // (1.5, -0.25), then (1, -0.25).
    const auto project = [&](Vec2 point) {
        const Vec4 clip = view.worldToClip * Vec4(point, z, 1);
        return glm::clamp(Vec2(clip) / clip.w, -1.f, 1.f);
    };
    // Projection may swap the corners, as with a mirrored view, so they are put in order again.
    const Vec2 a = project(world.min), b = project(world.max);
    return {glm::min(a, b), glm::max(a, b)};
}

/// What every renderer's material may set for the painter, found in one pass over its properties.
struct Looks {
    // These point into the properties searched and hold while those are unchanged. A value of
    // another type leaves its pointer null, so a later FindIn can still fill it.
    const Vec4 *tint = nullptr, *tiling = nullptr;
    const TexturePtr* texture = nullptr;

    /// Fills in what is still missing.
    void FindIn(const Properties& properties) {
        using namespace std::string_view_literals;
        for (const auto& [name, value] : properties.Entries()) {
            if (!tint && name == "_Color"sv) {
                tint = std::get_if<Vec4>(&value);
            } else if (!tiling && name == "_MainTex_ST"sv) {
                tiling = std::get_if<Vec4>(&value);
            } else if (!texture && name == "_MainTex"sv) {
                texture = std::get_if<TexturePtr>(&value);
            }
        }
    }
};

}  // namespace

Painter::Painter(gl::Batcher& batcher, const View& view)
    : batcher(batcher), view(view), white(Texture::White().get()), defaultShader(Shader::Default().get()) {}

// The fields set here are read by SetGrey, SetSpace and Pack, so they must all be in place before
// Draw. Nothing a renderer changes, such as its blending or texture, carries over to the next
// item.
void Painter::Paint(const DrawItem& item, const Material* replacement, int shaderPass) {
    Renderer& renderer = *item.renderer;
    const Mat4& toWorld = renderer.Object().WorldMatrix();
    material = replacement ? replacement : renderer.SharedMaterial().get();
    overrides = renderer.OverridesIfAny();
    shader = material && material->shader ? material->shader.get() : defaultShader;
    pass = shaderPass;
    blend = material ? material->blend : Blend::Alpha;
    baseTint = Color{}.WithAlpha(item.scope.alpha);
    tiling = Properties::kNoTiling;
    fallbackTexture = white;

    if (material || overrides) {
        // The override of each, else the material's.
        Looks looks;
        // The overrides are searched first because the first value found stays. An override with a
        // null texture therefore hides the material's texture, and white remains the fallback.
        if (overrides) looks.FindIn(*overrides);
        if (material) looks.FindIn(*material);
        if (const Vec4* tint = looks.tint) baseTint = baseTint * Color{tint->r, tint->g, tint->b, tint->a};
        if (looks.tiling) tiling = *looks.tiling;
        if (looks.texture && *looks.texture) fallbackTexture = looks.texture->get();
    }
    const bool clipped = item.scope.clip && renderer.SortsByCanvas();
    state.scissor = clipped ? ScissorOf(*item.scope.clip, toWorld[3].z, view) : gl::DrawState().scissor;
    state.texture = fallbackTexture;
    SetGrey(false);
    SetSpace(toWorld);
    renderer.Draw(*this);
}

void Painter::SetTexture(const Texture* texture) { state.texture = texture ? texture : fallbackTexture; }

// A grey material stays grey even when a renderer asks for false. The program is looked up again
// when shader, pass or greyness differ from the last request.
void Painter::SetGrey(bool grey) {
    grey = grey || (material && material->grey);
    if (compiled.shader != shader || compiled.pass != pass || compiled.grey != grey || !compiled.program)
        compiled = {shader, pass, grey, &shader->Compiled(pass, grey)};
    state.program = compiled.program;
    // Materials that differ only in what goes into the vertices must not split a batch.
    state.material = state.program->HasUniforms() ? material : nullptr;
    state.overrides = state.program->HasUniforms() ? overrides : nullptr;
}

void Painter::SetSpace(const Mat4& toWorld) { toClip = view.worldToClip * toWorld; }

// The colour channels are multiplied by alpha: white at alpha 0.5 packs to 0x80808080. Additive
// stores zero alpha instead, 0x00808080, and so can travel in a batch with Alpha. Red is in the
// lowest byte.
uint32_t Painter::Pack(Color color) const {
    color = color * baseTint;
    const float alpha = Clamp01(color.a) * 255;
    const auto byte = [&](float channel) { return uint32_t(std::max(0.f, Clamp01(channel) * alpha + 0.5f)); };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | (blend == Blend::Additive ? 0 : byte(1) << 24);
}

// `corners` reaches kFullAlpha when all four alphas are 255: 0xffffffff and 0x80808080 and'ed give
// 0x80808080, which does not. The default shader is required because another may work out an alpha
// of its own.
void Painter::UseStateFor(uint32_t corners) {
    state.blend = blend == Blend::Additive ? Blend::Alpha : blend;
    // Blending reads every pixel that it writes; a backdrop can do without. Plain colours stay in their shared batch.
    if (state.texture->IsOpaque() && blend == Blend::Alpha && state.texture != white && corners >= kFullAlpha &&
        shader == defaultShader)
        state.blend = Blend::Opaque;
    batcher.Use(state);
}

// Drops a quad whose four packed colours are all zero before it can touch the batcher's state.
void Painter::Submit(const gl::Quad& quad) {
    if ((quad[0].color | quad[1].color | quad[2].color | quad[3].color) == 0) return;
    UseStateFor(quad[0].color & quad[1].color & quad[2].color & quad[3].color);
    batcher.Add(quad);
}

// Adds up matrix columns rather than multiplying four times: left + bottom is toClip * (min.x,
// min.y, 0, 1), and each half serves two corners. The order is bottom left, top left, top right,
// bottom right.
gl::Quad Painter::QuadOf(const Rect& rect, const Rect& uv, uint32_t packed) const {
    const Vec4 left = toClip[0] * rect.min.x + toClip[3], right = toClip[0] * rect.max.x + toClip[3];
    const Vec4 bottom = toClip[1] * rect.min.y, top = toClip[1] * rect.max.y;
    const Vec2 low = Tiled(uv.min), high = Tiled(uv.max);
    return {{{left + bottom, low, packed},
             {left + top, {low.x, high.y}, packed},
             {right + top, high, packed},
             {right + bottom, {high.x, low.y}, packed}}};
}

void Painter::Quad(const Rect& rect, const Rect& uv, Color color) { Submit(QuadOf(rect, uv, Pack(color))); }

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    SetTexture(sprite.texture.get());
    Quad(sprite.Visible(rect), sprite.uv, color);
}

void Painter::DrawSprites(std::span<const PlacedSprite> sprites, Color color) {
    const uint32_t packed = Pack(color);
    // Returns before any state is set, so the texture stays what it was.
    if (packed == 0) return;
    // Without perspective every corner keeps w = 1, and the quad's bounds on the screen are its corners'.
    const bool flat = toClip[0].w == 0 && toClip[1].w == 0 && toClip[3].w == 1;
    const Texture* texture = nullptr;
    for (const PlacedSprite& placed : sprites) {
        // Sprites that follow each other with the same texture share one state, so sorting by
        // texture saves work where the order does not matter. A null texture takes this path each
        // time.
        if (placed.sprite->texture.get() != texture || !texture) {
            texture = placed.sprite->texture.get();
            SetTexture(texture);
            UseStateFor(packed);
        }
        const gl::Quad quad = QuadOf(placed.sprite->Visible(placed.rect), placed.sprite->uv, packed);
        if (!flat) {
            batcher.Add(quad);
            continue;
        }
        // All four corners are needed for the bounds, since a rotated quad's extremes may lie on
        // either diagonal.
        const Vec2 a(quad[0].position), b(quad[2].position), c(quad[1].position), d(quad[3].position);
        batcher.Add(quad, {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))});
    }
}

void Painter::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, Color tint) {
    // Vertices coloured like the first reuse its packed value, so a plain quad packs once.
    const uint32_t first = Pack(a.color * tint);
    // Four times a quad, for every glyph and image: inlined, it saves the calls.
    const auto project = [&](const Vertex& vertex) __attribute__((always_inline)) {
        return gl::ClipVertex{toClip * Vec4(vertex.position, 1), Tiled(vertex.uv),
                              vertex.color == a.color ? first : Pack(vertex.color * tint)};
    };
    Submit({project(a), project(b), project(c), project(d)});
}

// Vertices left over after the last full four are ignored: ten make two quads.
void Painter::Quads(std::span<const Vertex> vertices, Color tint) {
    for (size_t i = 0; i + 4 <= vertices.size(); i += 4)
        AddQuad(vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3], tint);
}

}  // namespace reef
