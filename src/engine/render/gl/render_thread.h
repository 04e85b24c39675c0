#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

/// Where the calls into OpenGL run. With a render thread the context is current there, and the main thread records
/// the frame's calls into a list that it hands over at the frame's end, so that the next frame is updated and built
/// while the driver sets up this one's vertices. Without one, each call runs where it is made. Only the thread that
/// holds the display records; a recorded call touches nothing but OpenGL and what it carries.
namespace reef::gl {

/// Calls recorded in order, each with the data that it needs; its memory is kept from one frame to the next.
class CommandList {
public:
    CommandList() = default;
    CommandList(const CommandList&) = delete;
    CommandList& operator=(const CommandList&) = delete;
    ~CommandList() { RunAll(); }

    template <class F>
    void Add(F&& command) {
        using Held = Holder<std::decay_t<F>>;
        Held* held = new (Allocate(sizeof(Held), alignof(Held))) Held(std::forward<F>(command));
        (last ? last->next : first) = held;
        last = held;
    }

    /// A copy that lives until the list has run.
    template <class T>
    std::span<const T> Copy(std::span<const T> data) {
        const std::span<T> at = Room<T>(data.size());
        std::uninitialized_copy(data.begin(), data.end(), at.begin());
        return at;
    }

    /// Room for `count` values, left unmade, that lives until the list has run: for data made straight where a recorded
    /// call reads it, without a copy between.
    template <class T>
    std::span<T> Room(size_t count) {
        static_assert(std::is_trivially_destructible_v<T>);
        if (count == 0) return {};
        return {static_cast<T*>(Allocate(count * sizeof(T), alignof(T))), count};
    }

    bool Empty() const { return first == nullptr; }
    /// Runs the calls in order and forgets them, keeping the memory.
    void RunAll();

    struct Command;
    /// A place in the list, to drop what comes after it.
    struct Mark {
        Command* last = nullptr;
        size_t block = 0, used = 0;
    };
    Mark Here() const { return {last, block, used}; }
    /// Forgets, unrun, every call recorded since `mark`, and the memory that they took.
    void DropSince(const Mark& mark);

    struct Command {
        /// Runs the call when `call` is set, and destroys it.
        void (*run)(Command*, bool call);
        Command* next = nullptr;
    };

private:
    template <class F>
    struct Holder : Command {
        explicit Holder(F command) : Command{&Holder::Invoke}, command(std::move(command)) {}
        static void Invoke(Command* self, bool call) {
            auto* held = static_cast<Holder*>(self);
            if (call) held->command();
            held->~Holder();
        }
        F command;
    };

    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        size_t size = 0;
    };

    void* Allocate(size_t bytes, size_t alignment);

    std::vector<Block> blocks;
    size_t block = 0, used = 0;
    Command *first = nullptr, *last = nullptr;
};

/// The list that the main thread records into, or null when the calls run at once.
CommandList* Recording();

/// Hands what has been recorded to the render thread, once the list handed over before is done: at most one frame
/// is in flight. Without a render thread it does nothing.
void HandOver();
/// Hands over and waits until everything is done; without a render thread, runs what a held frame has recorded.
void Finish();

/// From here on the frame's calls are held back, also without a render thread, so that a frame that turns out to
/// show what is on the screen already can drop them unrun.
void HoldFrame();
/// Whether every call since HoldFrame is still held: none has had to run early for something that waited for the
/// driver.
bool FrameHeld();
/// Ends the hold: with `drop`, and if FrameHeld, forgets the calls since HoldFrame; without a render thread it runs
/// what is left.
void ReleaseFrame(bool drop);

/// Runs `command`, which calls OpenGL and nothing of ours, after everything run before it.
template <class F>
void Run(F&& command) {
    if (CommandList* list = Recording()) return list->Add(std::forward<F>(command));
    command();
}

/// The same, waiting for it and for everything before it: for what needs an answer from the driver. It costs the
/// overlap of a frame, so it is for what is rare (compiling a shader, reading pixels back).
template <class F>
auto RunNow(F&& command) -> decltype(command()) {
    using Result = decltype(command());
    if (!Recording()) return command();
    if constexpr (std::is_void_v<Result>) {
        Run(std::forward<F>(command));
        Finish();
    } else {
        std::optional<Result> result;
        Run([&] { result.emplace(command()); });
        Finish();
        return std::move(*result);
    }
}

/// Data that a recorded call reads: a copy in the list with a render thread, the data itself without.
template <class T>
std::span<const T> Keep(std::span<const T> data) {
    CommandList* list = Recording();
    return list ? list->Copy(data) : data;
}

/// Starts the render thread, which makes `context` current on itself for `window`; the calling thread lets go of it.
/// Both are SDL's.
void StartThread(void* window, void* context);
/// Runs what is left and stops it; the calling thread holds the context again.
void StopThread();
bool Threaded();

/// Names for new OpenGL objects, which the driver has made ahead, so that making a texture waits for nothing.
unsigned NewTextureName();
unsigned NewFramebufferName();
/// Forgets the names made ahead; for when the context closes.
void ForgetNames();

}  // namespace reef::gl
