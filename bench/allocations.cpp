// Counts the calls of every allocator on the thread that asks: each form of operator new, and the C library's
// allocators, which Lua's allocator and the other libraries call. The graphics driver's own are left out.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <fmt/format.h>

#include "bench/benchmark.h"

// A sanitizer brings its own allocator, which the C library's must not replace.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define REEF_COUNT_C_ALLOCATORS 0
#else
// With this set, the definitions at the end of the file take over malloc and its kin for the whole
// program.
#define REEF_COUNT_C_ALLOCATORS 1
#endif

#if REEF_COUNT_C_ALLOCATORS
// The C library's allocator under its own names, which the replacements below call.
extern "C" {
// The replacements must call these and not malloc or free, which would lead straight back into the
// replacements and recurse without end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* memory);
}
#endif

namespace {

// Both are kept per thread, so what other threads allocate during a count neither adds to it nor
// races with it.
thread_local bool counting = false;
thread_local int allocations = 0;
// Where the first allocations of the last count were asked for.
constexpr int kCallersKept = 8;
// Holds return addresses. Only the first min(allocations, kCallersKept) entries belong to the last
// count, as a new count resets the number and not the array.
thread_local const void* callers[kCallersKept];

// Goes by the path of the library that holds the address. An address that dladdr cannot place is
// taken as not the driver's, so its allocation is counted.
bool IsInDriver(const void* code) {
    Dl_info library{};
    return dladdr(code, &library) && library.dli_fname &&
           (std::strstr(library.dli_fname, "LLVM") || std::strstr(library.dli_fname, "_dri") ||
            std::strstr(library.dli_fname, "libgallium"));
}

void Count(const void* caller) {
    if (!counting) return;
    counting = false;  // dladdr may allocate
    // The number goes on rising after the addresses stop: the eighth allocation finds 7, makes it
    // 8 and fills entry 7, while the ninth finds 8, makes it 9 and stores nothing. A call from the
    // driver changes neither.
    if (!IsInDriver(caller) && allocations++ < kCallersKept) callers[allocations - 1] = caller;
    counting = true;
}

#if REEF_COUNT_C_ALLOCATORS
// Operator new must not return null for a size of zero, as malloc may, so one byte is asked for
// instead. Going to the C library's own name also keeps a new from being counted a second time in
// malloc.
void* Allocate(size_t size) { return __libc_malloc(size ? size : 1); }
void* AllocateAligned(size_t size, size_t alignment) { return __libc_memalign(alignment, size ? size : 1); }
void Release(void* memory) { __libc_free(memory); }
#else
void* Allocate(size_t size) { return std::malloc(size ? size : 1); }
void* AllocateAligned(size_t size, size_t alignment) {
    // The size is rounded up to a multiple of the alignment, as aligned_alloc asks: 20 bytes at 16
    // become 35 / 16 * 16 = 32.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
void Release(void* memory) { std::free(memory); }
#endif

// The caller's address is handed in, because taken here it would point into operator new.
void* New(size_t size, const void* caller) {
    Count(caller);
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

void* NewAligned(size_t size, std::align_val_t alignment, const void* caller) {
    Count(caller);
    if (void* memory = AllocateAligned(size, static_cast<size_t>(alignment))) return memory;
    throw std::bad_alloc();
}

}  // namespace

// This has to be a macro: the builtin gives the return address of the function it is expanded in,
// so inside a helper function it would name the operator and not the code that called it.
#define REEF_CALLER __builtin_return_address(0)

void* operator new(size_t size) { return New(size, REEF_CALLER); }
void* operator new[](size_t size) { return New(size, REEF_CALLER); }
// The nothrow forms skip New and pass a null on to the caller, since an exception leaving a
// noexcept function would end the program.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    Count(REEF_CALLER);
    return Allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    Count(REEF_CALLER);
    return Allocate(size);
}
void* operator new(size_t size, std::align_val_t alignment) { return NewAligned(size, alignment, REEF_CALLER); }
void* operator new[](size_t size, std::align_val_t alignment) { return NewAligned(size, alignment, REEF_CALLER); }
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    Count(REEF_CALLER);
    return AllocateAligned(size, static_cast<size_t>(alignment));
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    Count(REEF_CALLER);
    return AllocateAligned(size, static_cast<size_t>(alignment));
}

// Every form can ignore size and alignment, because the C library's free needs only the pointer,
// for aligned blocks too. Nothing is counted here.
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, size_t) noexcept { Release(memory); }
void operator delete[](void* memory, size_t) noexcept { Release(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { Release(memory); }

#if REEF_COUNT_C_ALLOCATORS
extern "C" {

void* malloc(size_t size) {
    Count(REEF_CALLER);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    Count(REEF_CALLER);
    return __libc_calloc(count, size);
}

/// Lua's allocator grows and shrinks every block through here. Freeing, a null size, is no allocation.
void* realloc(void* memory, size_t size) {
    // A null block makes this a malloc, which counts even for zero bytes.
    if (size != 0 || memory == nullptr) Count(REEF_CALLER);
    return __libc_realloc(memory, size);
}

void free(void* memory) { __libc_free(memory); }

void* memalign(size_t alignment, size_t size) {
    Count(REEF_CALLER);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    Count(REEF_CALLER);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, size_t alignment, size_t size) {
    Count(REEF_CALLER);
    // A power of two shares no bit with the number below it: 32 & 31 is 0 and passes, while 24 &
    // 23 is 16, so 24 is refused although it divides by 8.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}

}  // extern "C"
#endif

std::vector<std::string> reef::bench::LastAllocationCallers() {
    std::vector<std::string> names;
    for (int i = 0; i < std::min(allocations, kCallersKept); ++i) {
        Dl_info symbol{};
        const bool found = dladdr(callers[i], &symbol) && symbol.dli_fname;
        // The offset counts from the symbol's start when dladdr knows one, otherwise from the
        // address the library is loaded at.
        names.push_back(fmt::format(
            "{}({}+{:#x})", found ? symbol.dli_fname : "?", found && symbol.dli_sname ? symbol.dli_sname : "",
            reinterpret_cast<uintptr_t>(callers[i]) -
                reinterpret_cast<uintptr_t>(found && symbol.dli_saddr ? symbol.dli_saddr : symbol.dli_fbase)));
    }
    return names;
}

// The number is reset before counting starts, and `work` was wrapped by the caller before that, so
// building the function object is not counted.
int reef::bench::AllocationsOf(const std::function<void()>& work) {
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}
