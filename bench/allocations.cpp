// Replaces operator new, to count its calls.

#include <cstdlib>
#include <cstring>
#include <new>

#include <dlfcn.h>

#include "bench/benchmark.h"

namespace {

thread_local bool counting = false;
thread_local int allocations = 0;

bool IsInDriver(const void* code) {
    Dl_info library{};
    return dladdr(code, &library) && (std::strstr(library.dli_fname, "LLVM") || std::strstr(library.dli_fname, "_dri"));
}

}  // namespace

void* operator new(size_t size) {
    if (counting && !IsInDriver(__builtin_return_address(0))) ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }

int reef::bench::AllocationsOf(const std::function<void()>& work) {
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}
