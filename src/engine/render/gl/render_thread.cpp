#include "engine/render/gl/render_thread.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/base/error.h"

namespace reef::gl {
namespace {

constexpr size_t kBlockBytes = size_t(1) << 18;
constexpr GLsizei kNamesAhead = 64;

struct RenderThread {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    CommandList lists[2];
    /// Being run, or null.
    CommandList* handed = nullptr;
    bool stopping = false;

    void Loop() {
        SDL_GL_MakeCurrent(window, context);
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return handed || stopping; });
            if (!handed) break;
            lock.unlock();
            handed->RunAll();
            lock.lock();
            handed = nullptr;
            changed.notify_all();
        }
        SDL_GL_MakeCurrent(window, nullptr);
        // SDL keeps the current context in storage of its own for each thread, and frees it only for threads that it
        // made itself.
        SDL_TLSCleanup();
    }
};

std::unique_ptr<RenderThread> renderThread;
CommandList* recording = nullptr;
/// Without a render thread, what a held frame records.
CommandList heldFrame;
CommandList::Mark frameStart;
bool holding = false;
/// Counts the times that recorded calls were let go, to tell whether a held frame's calls still are.
uint64_t releases = 0, releasesAtHold = 0;
std::vector<GLuint> textureNames, framebufferNames;

}  // namespace

void* CommandList::Allocate(size_t bytes, size_t alignment) {
    for (;;) {
        if (block < blocks.size()) {
            const size_t start = (used + alignment - 1) / alignment * alignment;
            if (start + bytes <= blocks[block].size) {
                used = start + bytes;
                return blocks[block].bytes.get() + start;
            }
            if (used > 0) {
                ++block;
                used = 0;
                continue;
            }
            // An empty block too small: a later one that is large enough comes forward, so that frames of the same
            // sizes find the same blocks and nothing is allocated.
            const auto large = std::find_if(blocks.begin() + long(block) + 1, blocks.end(),
                                            [&](const Block& later) { return later.size >= bytes; });
            if (large != blocks.end()) {
                std::swap(blocks[block], *large);
                continue;
            }
        }
        // With room to grow, so that the next frame's slightly larger copy fits as well.
        const size_t size = std::max(kBlockBytes, bytes + bytes / 2);
        blocks.insert(blocks.begin() + long(block), Block{std::make_unique_for_overwrite<std::byte[]>(size), size});
    }
}

void CommandList::RunAll() {
    for (Command* command = first; command;) {
        Command* next = command->next;
        command->run(command, true);
        command = next;
    }
    first = last = nullptr;
    block = used = 0;
}

void CommandList::DropSince(const Mark& mark) {
    for (Command* command = mark.last ? mark.last->next : first; command;) {
        Command* next = command->next;
        command->run(command, false);
        command = next;
    }
    last = mark.last;
    (last ? last->next : first) = nullptr;
    // What the dropped calls took lies after the mark, in its block or in later ones.
    block = mark.block;
    used = mark.used;
}

CommandList* Recording() { return recording; }

bool Threaded() { return renderThread != nullptr; }

void StartThread(void* window, void* context) {
    if (renderThread) Fail("the render thread has started already");
    renderThread = std::make_unique<RenderThread>();
    renderThread->window = static_cast<SDL_Window*>(window);
    renderThread->context = context;
    SDL_GL_MakeCurrent(renderThread->window, nullptr);
    renderThread->thread = std::thread([] { renderThread->Loop(); });
    recording = &renderThread->lists[0];
}

void StopThread() {
    if (!renderThread) return;
    Finish();
    {
        const std::lock_guard lock(renderThread->mutex);
        renderThread->stopping = true;
    }
    renderThread->changed.notify_all();
    renderThread->thread.join();
    SDL_GL_MakeCurrent(renderThread->window, renderThread->context);
    recording = nullptr;
    renderThread.reset();
}

void HandOver() {
    if (!renderThread || recording->Empty()) return;
    ++releases;
    RenderThread& thread = *renderThread;
    std::unique_lock lock(thread.mutex);
    thread.changed.wait(lock, [&] { return thread.handed == nullptr; });
    thread.handed = recording;
    recording = recording == &thread.lists[0] ? &thread.lists[1] : &thread.lists[0];
    thread.changed.notify_all();
}

void Finish() {
    if (!renderThread) {
        if (recording && !recording->Empty()) {
            ++releases;
            recording->RunAll();
        }
        return;
    }
    HandOver();
    RenderThread& thread = *renderThread;
    std::unique_lock lock(thread.mutex);
    thread.changed.wait(lock, [&] { return thread.handed == nullptr; });
}

void HoldFrame() {
    if (!renderThread) recording = &heldFrame;
    frameStart = recording->Here();
    releasesAtHold = releases;
    holding = true;
}

bool FrameHeld() { return holding && releases == releasesAtHold; }

void ReleaseFrame(bool drop) {
    if (!holding) return;
    if (drop && FrameHeld()) recording->DropSince(frameStart);
    holding = false;
    if (renderThread) return;
    recording = nullptr;
    heldFrame.RunAll();
}

namespace {

unsigned TakeName(std::vector<GLuint>& names, void (*make)(GLsizei, GLuint*)) {
    if (names.empty()) {
        RunNow([&] {
            names.resize(kNamesAhead);
            make(kNamesAhead, names.data());
        });
    }
    const GLuint name = names.back();
    names.pop_back();
    return name;
}

}  // namespace

unsigned NewTextureName() {
    return TakeName(textureNames, [](GLsizei count, GLuint* names) { glGenTextures(count, names); });
}

unsigned NewFramebufferName() {
    return TakeName(framebufferNames, [](GLsizei count, GLuint* names) { glGenFramebuffers(count, names); });
}

void ForgetNames() {
    textureNames.clear();
    framebufferNames.clear();
}

}  // namespace reef::gl
