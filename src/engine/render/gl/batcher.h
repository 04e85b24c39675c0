#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace reef::gl {

struct ClipVertex {
    Vec4 position;
    Vec2 uv;
    /// Premultiplied, red in the lowest byte. With no alpha the colour is added to the picture.
    uint32_t color;
};

using Quad = std::array<ClipVertex, 4>;

/// All that must be equal for two quads to share a draw call.
struct DrawState {
    const Program* program = nullptr;
    const Texture* texture = nullptr;
    const Properties* material = nullptr;
    const Properties* overrides = nullptr;
    /// Never Additive: that is in the vertices.
    Blend blend = Blend::Alpha;
    /// In clip space.
    Rect scissor{{-1, -1}, {1, 1}};

    bool operator==(const DrawState&) const = default;
};

/// A batch as it was drawn: what it read, and its quads among those that the flush recorded.
struct DrawnBatch {
    DrawInputs inputs;
    Blend blend;
    /// In pixels of the target; none when the whole target is drawn on.
    std::optional<glm::ivec4> scissor;
    uint32_t first, count;
};

/// Writes `vertices` to the start of the array buffer `buffer`, whose storage of `storageBytes` grows only when they do
/// not fit. A software driver zeroes storage made anew, which costs more than the copy into storage that is kept. On
/// the thread that holds the context.
void StreamVertices(unsigned buffer, std::span<const std::byte> vertices, size_t& storageBytes);

/// Gathers quads into few draw calls without changing the picture. A quad joins the earliest batch of its state that is
/// not drawn before anything that it overlaps; a coarse grid remembers the last batch that touched each part of the
/// screen. So labels between buttons, or fish from several atlases, cost calls only where they really cover each other.
class Batcher {
public:
    /// What is drawn is handed to the rasteriser at the end of each flush, and a batch longer than this this many
    /// quads at a time, so that its threads fill the pixels of the first part while the vertices of the next are
    /// still being set up. Each hand-over costs a pass over the target's tiles, which a few thousand quads of one
    /// batch are worth, and a hand-over between short batches is not.
    static constexpr uint32_t kQuadsAHandOver = 2048;

    /// Its buffers keep their size from frame to frame.
    static Batcher& Shared();

    void Begin(const View& view);
    /// Sets the state of the quads that follow.
    void Use(const DrawState& state);
    /// Drops a quad that is off the screen or outside the scissor.
    void Add(const Quad& quad);
    /// The same, for a caller that knows the quad's bounds in clip space.
    void Add(const Quad& quad, const Rect& bounds);
    /// Draws onto the bound target, and hands what it drew to the graphics driver.
    void Flush();
    /// While set, Flush also appends to `record` each quad that it draws, in the order drawn, to `handOvers` the
    /// length that `record` has at each hand-over, and to `drawn` each batch. Null stops it.
    void RecordInto(std::vector<Quad>* record, std::vector<uint32_t>* handOvers = nullptr,
                    std::vector<DrawnBatch>* drawn = nullptr) {
        recorded = record;
        recordedHandOvers = record ? handOvers : nullptr;
        recordedBatches = record ? drawn : nullptr;
    }
    /// Makes the fixed stages' part of a batch's state current; on the thread that holds the context.
    static void ApplyBlendAndScissor(Blend blend, const std::optional<glm::ivec4>& scissor);

private:
    static constexpr int kGridSide = 48;

    struct Batch {
        uint32_t state;
        uint32_t count = 0, first = 0;
    };

    uint32_t Place(Rect bounds);
    void SettleNewest();
    void MakeBuffers();
    std::span<const Quad> GroupByBatch();
    void Upload(std::span<const Quad> ordered);
    void Apply(const DrawState& state, DrawnBatch* record) const;
    bool NeedsHalfSize(std::span<const Quad> batch, const Texture& texture) const;

    View view;
    std::vector<DrawState> states;
    /// How many batches each state has.
    std::vector<uint32_t> batchesOfState;
    uint32_t current = 0;
    std::vector<Batch> batches;
    std::vector<Quad> quads, grouped;
    std::vector<uint32_t> batchOfQuad;
    /// For each batch of the flush, whether it reads its texture's half-size copy.
    std::vector<bool> smallerBatches;
    bool inOrder = true;
    std::vector<Quad>* recorded = nullptr;
    std::vector<uint32_t>* recordedHandOvers = nullptr;
    std::vector<DrawnBatch>* recordedBatches = nullptr;
    uint32_t lastBatchAt[kGridSide][kGridSide] = {};
    /// A bit for each cell whose last batch is the newest, by rows: most quads go to the newest batch, and these are
    /// written into `lastBatchAt` once, when another batch becomes the newest, rather than cell by cell for each quad.
    uint64_t newestCells[kGridSide] = {};

    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    size_t indexedQuads = 0;
    /// Touched only by the calls, in the thread that runs them.
    size_t vertexStorage = 0;
};

}  // namespace reef::gl
