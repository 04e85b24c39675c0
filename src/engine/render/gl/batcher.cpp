#include "engine/render/gl/batcher.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <mutex>

#include <GLES3/gl3.h>

#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/render_thread.h"
#include "engine/render/gl/unchanged_frames.h"

namespace reef::gl {
namespace {

constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
const Rect kWholeScreen = DrawState().scissor;

/// With more texels to a pixel than this, edges turn jagged unless a half-size copy of the texture is read. That makes
/// each pixel a sixth dearer in software: a long batch, such as a swarm of coins, reads it only where most of its quads
/// are drawn that small, and a short one wherever any is.
constexpr float kShrinkLimit = 2.83f;
constexpr size_t kMostQuadsForAny = 400;

Rect BoundsOf(const Quad& quad) {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    int behindCamera = 0;
    for (const ClipVertex& vertex : quad) {
        const float w = vertex.position.w;
        behindCamera += w <= 0;
        const Vec2 point = w == 1 ? Vec2(vertex.position) : Vec2(vertex.position) / w;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return behindCamera == 0 ? bounds : behindCamera == 4 ? Rect() : kWholeScreen;
}

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// The quad lists that recorded uploads read where the batcher wrote them, rather than from a copy; each comes back
/// once its call has run or been dropped, on whichever thread that was.
class SpareQuads {
public:
    SpareQuads() { spare.reserve(16); }

    /// The roomiest one, or none.
    std::vector<Quad> Take() {
        const std::scoped_lock lock(mutex);
        if (spare.empty()) return {};
        const auto roomiest = std::max_element(
            spare.begin(), spare.end(), [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
        std::swap(*roomiest, spare.back());
        std::vector<Quad> taken = std::move(spare.back());
        spare.pop_back();
        return taken;
    }

    void Give(std::vector<Quad>&& quads) {
        quads.clear();
        const std::scoped_lock lock(mutex);
        spare.push_back(std::move(quads));
    }

private:
    std::mutex mutex;
    std::vector<std::vector<Quad>> spare;
};

/// Never destroyed: a list that runs as the program ends may still give one back.
SpareQuads& Spares() {
    static SpareQuads& spares = *new SpareQuads;
    return spares;
}

/// A quad list lent to a recorded call, given back to the spares as the call goes.
struct LentQuads {
    std::vector<Quad> quads;

    explicit LentQuads(std::vector<Quad>&& lent) : quads(std::move(lent)) {}
    LentQuads(LentQuads&& other) noexcept = default;
    LentQuads& operator=(LentQuads&&) = delete;
    ~LentQuads() {
        if (quads.capacity() > 0) Spares().Give(std::move(quads));
    }
};

}  // namespace

void StreamVertices(unsigned buffer, std::span<const std::byte> vertices, size_t& storageBytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (vertices.size() > storageBytes) {
        storageBytes = std::max(vertices.size(), storageBytes + storageBytes / 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(storageBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices.size()), vertices.data());
}

Batcher& Batcher::Shared() {
    static Batcher batcher;
    return batcher;
}

void Batcher::Begin(const View& newView) {
    view = newView;
    states.clear();
    batchesOfState.clear();
    batches.clear();
    quads.clear();
    batchOfQuad.clear();
    inOrder = true;
    std::memset(lastBatchAt, 0, sizeof lastBatchAt);
    std::memset(newestCells, 0, sizeof newestCells);
}

void Batcher::Use(const DrawState& state) {
    if (current < states.size() && states[current] == state) return;
    current = std::find(states.begin(), states.end(), state) - states.begin();
    if (current == states.size()) {
        states.push_back(state);
        batchesOfState.push_back(0);
    }
}

void Batcher::Add(const Quad& quad) { Add(quad, BoundsOf(quad)); }

void Batcher::Add(const Quad& quad, const Rect& whole) {
    const Rect& scissor = states[current].scissor;
    const Rect bounds{glm::max(whole.min, scissor.min), glm::min(whole.max, scissor.max)};
    if (!(bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y)) return;

    const uint32_t batch = Place(bounds);
    inOrder = inOrder && batch + 1 == batches.size();
    ++batches[batch].count;
    batchOfQuad.push_back(batch);
    quads.push_back(quad);
}

uint32_t Batcher::Place(Rect bounds) {
    if (batches.size() == 1 && batches[0].state == current) return 0;

    const auto cell = [](float clip) { return std::min(int((clip + 1) * (kGridSide / 2)), kGridSide - 1); };
    const int left = cell(bounds.min.x), right = cell(bounds.max.x);
    const int bottom = cell(bounds.min.y), top = cell(bounds.max.y);
    const uint64_t columns = (~uint64_t(0) >> (63 - right)) & (~uint64_t(0) << left);
    uint32_t batch = 0;
    // When the last batch is the only one of this state, it is the earliest that can take the quad, wherever it lies.
    if (!batches.empty() && batches.back().state == current && batchesOfState[current] == 1) {
        batch = static_cast<uint32_t>(batches.size() - 1);
    } else {
        uint64_t underNewest = 0;
        for (int y = bottom; y <= top; ++y) underNewest |= newestCells[y] & columns;
        if (underNewest) {
            batch = static_cast<uint32_t>(batches.size() - 1);
        } else {
            for (int y = bottom; y <= top; ++y)
                for (int x = left; x <= right; ++x) batch = std::max(batch, lastBatchAt[y][x]);
        }
        while (batch < batches.size() && batches[batch].state != current) ++batch;
    }
    if (batch == batches.size()) {
        SettleNewest();
        batches.push_back({current});
        ++batchesOfState[current];
    }
    if (batch + 1 == batches.size()) {
        for (int y = bottom; y <= top; ++y) newestCells[y] |= columns;
    } else {
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x) lastBatchAt[y][x] = batch;
    }
    return batch;
}

// Before another batch becomes the newest, the cells under this one take its number. No quad of an earlier batch
// was written over them since, as a quad goes no earlier than any batch that lies beneath it.
void Batcher::SettleNewest() {
    if (batches.empty()) return;
    const auto newest = static_cast<uint32_t>(batches.size() - 1);
    for (int y = 0; y < kGridSide; ++y) {
        for (uint64_t bits = std::exchange(newestCells[y], 0); bits != 0; bits &= bits - 1)
            lastBatchAt[y][std::countr_zero(bits)] = newest;
    }
}

// With a render thread, quads already in their batches' order are read where they were written, and the others go in
// that order straight into the list that the render thread reads: the main thread writes each quad once or twice.
std::span<const Quad> Batcher::GroupByBatch() {
    uint32_t end = 0;
    for (Batch& batch : batches) {
        batch.first = end;
        end += batch.count;
    }
    CommandList* list = Recording();
    if (inOrder) return quads;

    std::span<Quad> into;
    if (list) {
        into = list->Room<Quad>(quads.size());
    } else {
        grouped.reserve(quads.capacity());
        grouped.resize(std::max(grouped.size(), quads.size()));
        into = grouped;
    }
    for (Batch& batch : batches) batch.count = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
        Batch& batch = batches[batchOfQuad[i]];
        std::construct_at(&into[batch.first + batch.count++], quads[i]);
    }
    return into.first(quads.size());
}

void Batcher::MakeBuffers() {
    if (vertexArray) return;
    RunNow([this] {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        constexpr GLsizei kStride = sizeof(ClipVertex);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, kStride, BufferOffset(offsetof(ClipVertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, BufferOffset(offsetof(ClipVertex, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, BufferOffset(offsetof(ClipVertex, color)));
        for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
    });
}

/// `ordered` lives until the recorded calls have run (see GroupByBatch).
void Batcher::Upload(std::span<const Quad> ordered) {
    Run([array = vertexArray] { glBindVertexArray(array); });

    if (indexedQuads < quads.size()) {
        NoteLasting();
        indexedQuads = quads.capacity();
        std::vector<uint32_t> indices;
        indices.reserve(indexedQuads * std::size(kQuadIndices));
        for (uint32_t quad = 0; quad < indexedQuads; ++quad)
            for (const uint32_t corner : kQuadIndices) indices.push_back(quad * 4 + corner);
        Run([indices = std::move(indices)] {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
        });
    }
    const auto upload = [buffer = vertexBuffer, storage = &vertexStorage](std::span<const Quad> vertices) {
        StreamVertices(buffer, std::as_bytes(vertices), *storage);
    };
    if (!Recording() || ordered.data() != quads.data()) return Run([upload, ordered] { upload(ordered); });
    // The recorded call reads the quads where they are, and the next flush writes into another list.
    Run([upload, lent = LentQuads(std::move(quads))] { upload(lent.quads); });
    quads = Spares().Take();
}

void Batcher::ApplyBlendAndScissor(Blend blend, const std::optional<glm::ivec4>& scissor) {
    (blend == Blend::Opaque ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!scissor) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor->x, scissor->y, scissor->z, scissor->w);
}

void Batcher::Apply(const DrawState& state, DrawnBatch* record) const {
    state.program->Use(view, *state.texture, state.material, state.overrides, record ? &record->inputs : nullptr);

    std::optional<glm::ivec4> scissor;
    if (state.scissor != kWholeScreen) {
        const glm::ivec2 low(glm::round((state.scissor.min + 1.f) * 0.5f * view.size));
        const glm::ivec2 high(glm::round((state.scissor.max + 1.f) * 0.5f * view.size));
        scissor = glm::ivec4(low, high - low);
    }
    Sign(state.blend);
    Sign(scissor.value_or(glm::ivec4(0)));
    Run([blend = state.blend, scissor] { ApplyBlendAndScissor(blend, scissor); });
    if (record) {
        record->blend = state.blend;
        record->scissor = scissor;
    }
}

bool Batcher::NeedsHalfSize(std::span<const Quad> batch, const Texture& texture) const {
    if (!texture.HasHalfSize()) return false;
    const Vec2 texels(texture.Width(), texture.Height());
    const auto shrunk = [&](const ClipVertex& a, const ClipVertex& b) {
        const Vec2 pixels = (Vec2(a.position) / a.position.w - Vec2(b.position) / b.position.w) * view.size * 0.5f;
        return glm::length((a.uv - b.uv) * texels) > kShrinkLimit * glm::length(pixels);
    };
    const auto small = [&](const Quad& quad) { return shrunk(quad[0], quad[1]) && shrunk(quad[1], quad[2]); };
    if (batch.size() <= kMostQuadsForAny) return std::any_of(batch.begin(), batch.end(), small);
    size_t smallOnes = 0, seen = 0;
    for (const Quad& quad : batch) {
        smallOnes += small(quad);
        ++seen;
        if (2 * smallOnes > batch.size()) return true;
        if (2 * (smallOnes + batch.size() - seen) <= batch.size()) return false;
    }
    return false;
}

void Batcher::Flush() {
    const size_t count = quads.size();
    if (count == 0) return;
    // Before the quads have a place in the recorded list, which a call that waits for the driver would let go of.
    MakeBuffers();
    const std::span<const Quad> ordered = GroupByBatch();
    if (recorded) recorded->insert(recorded->end(), ordered.begin(), ordered.end());
    Sign(ordered.data(), ordered.size_bytes());
    // Read before any call below waits for the driver and lets go of the quads' room.
    smallerBatches.clear();
    for (const Batch& batch : batches)
        smallerBatches.push_back(
            NeedsHalfSize(ordered.subspan(batch.first, batch.count), *states[batch.state].texture));
    Upload(ordered);
    const size_t recordedBefore = recorded ? recorded->size() - count : 0;
    uint32_t handedOver = 0;
    const auto handOver = [&](uint32_t upTo) {
        Run([] { glFlush(); });
        handedOver = upTo;
        if (recordedHandOvers) recordedHandOvers->push_back(static_cast<uint32_t>(recordedBefore + upTo));
    };
    for (size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        const DrawState& state = states[batch.state];
        const bool smaller = smallerBatches[index];
        if (smaller) state.texture->PrepareHalfSize();
        DrawnBatch* record = nullptr;
        if (recordedBatches) {
            record = &recordedBatches->emplace_back();
            record->first = static_cast<uint32_t>(recordedBefore + batch.first);
            record->count = batch.count;
        }
        Sign(batch.count);
        Sign(smaller);
        Apply(state, record);
        state.texture->UseHalfSize(smaller);
        if (record) record->inputs.textures.back().halfSize = state.texture->UsesHalfSize();
        const bool inParts = batch.count > kQuadsAHandOver;
        for (uint32_t first = batch.first, end = batch.first + batch.count; first < end;) {
            const uint32_t count = inParts ? std::min(end - first, kQuadsAHandOver) : batch.count;
            Run([first, count] {
                glDrawRangeElements(GL_TRIANGLES, first * 4, (first + count) * 4 - 1, count * std::size(kQuadIndices),
                                    GL_UNSIGNED_INT, BufferOffset(first * sizeof kQuadIndices));
            });
            Stats().drawCalls += 1;
            first += count;
            if (inParts && count == kQuadsAHandOver) handOver(first);
        }
    }
    if (handedOver < count) handOver(static_cast<uint32_t>(count));
    Run([] { glDisable(GL_SCISSOR_TEST); });
    Stats().quads += count;
}

}  // namespace reef::gl
