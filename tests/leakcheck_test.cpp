// The leak check at exit survives the dynamic thread-local storage of a library loaded at run
// time, wherever malloc puts its block. Glibc allocates that block with malloc when the thread
// first reaches the library's variable; the sanitizer runtime's hook on __tls_get_addr takes a
// block 16 bytes into a page for one with an old glibc header and reads the allocator's chunk
// header in front of it as its extent, which the leak check's tracer then scans and dies on
// (signal 11), unless the hook is off (scripts/test.sh). This puts the block there on purpose.
// Run with quarantine_size_mb=0, so that a freed block is the next one malloc hands out.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main()
{
    void *library = dlopen(TALLIMO_TLS_LIBRARY, RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "cannot load %s: %s\n", TALLIMO_TLS_LIBRARY, dlerror());
        return 1;
    }
    const auto threadValue = reinterpret_cast<int *(*)()>(dlsym(library, "ThreadValue"));
    // Small blocks until the one after the next would start 16 bytes into a page: glibc's own
    // first allocation takes the freed block, the thread's storage the next.
    std::vector<void *> kept;
    kept.reserve(1 << 16);
    void *block = nullptr;
    for (int i = 0; i < (1 << 16); ++i) {
        block = std::malloc(4);
        if (((reinterpret_cast<std::uintptr_t>(block) + 32) & 4095) == 16)
            break;
        kept.push_back(block);
    }
    std::free(block);
    int *value = threadValue();
    *value = 1;
    const auto place = reinterpret_cast<std::uintptr_t>(value) & 4095;
    for (void *p : kept)
        std::free(p);
    if (place != 16) {
        // Another allocator than the one this was written for: the block could not be placed.
        std::printf("the thread-local block is %u bytes into its page, not 16: nothing tried\n",
                    static_cast<unsigned>(place));
        return 77;
    }
    std::printf("the thread-local block is 16 bytes into its page; the leak check runs at exit\n");
    return 0;
}
