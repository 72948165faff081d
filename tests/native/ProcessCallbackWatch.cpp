/*
 * Puts its own jack_set_process_callback and pthread_mutex_lock in front of the libraries'
 * functions, so that callbacks of the app's clients run inside runWatched. That wrapper raises a
 * thread-local flag, and while it is up the allocator hooks and the lock replacement add to shared
 * counters. takeProcessCallbackCounts hands the counters to a test and sets them back to zero.
 */
#include "tests/native/ProcessCallbackWatch.h"

#include "native/amplink/usb/MidiSystem.h"

#include <dlfcn.h>
#include <jack/jack.h>
#include <pthread.h>
#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <string_view>

namespace tessary::test {
namespace {

// Set on a server's thread while it runs one of the app's callbacks.
thread_local bool insideACallback = false;

std::atomic<int> runs = 0;
std::atomic<int> allocatorCalls = 0;
std::atomic<int> locks = 0;

struct Watched {
    JackProcessCallback process;
    void* argument;
};

int runWatched(jack_nframes_t frames, void* watched) {
    const auto& callback = *static_cast<const Watched*>(watched);
    ++runs;
    insideACallback = true;
    const int result = callback.process(frames, callback.argument);
    insideACallback = false;
    return result;
}

// JACK holds on to the entry, so it stays where it is.
Watched* keep(Watched watched) {
    static std::mutex mutex;
    // A deque that grows at its end leaves its elements in place, where a vector could move them
    // and break the pointers JACK was given.
    static std::deque<Watched> all;
    const std::lock_guard lock(mutex);
    return &all.emplace_back(watched);
}

bool isTheApps(jack_client_t* client) {
    const std::string_view name = jack_get_client_name(client);
    return name.starts_with(INPUT_CLIENT) || name.starts_with(OUTPUT_CLIENT);
}

void countAllocation(const volatile void*, std::size_t) {
    if (insideACallback)
        ++allocatorCalls;
}

void countRelease(const volatile void*) {
    if (insideACallback)
        ++allocatorCalls;
}

// The tests run under the address sanitizer, whose allocator serves malloc and operator new alike.
[[maybe_unused]] const int allocatorWatched =
    __sanitizer_install_malloc_and_free_hooks(countAllocation, countRelease);

template <typename Function>
Function* next(const char* name) {
    // RTLD_NEXT searches behind this binary's own symbols. A plain lookup could find the
    // replacement below, which would then call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

ProcessCallbackCounts takeProcessCallbackCounts() {
    // Each exchange reads and zeroes in one step, so no count is lost between the two. The three
    // are taken in turn, so a callback running meanwhile may be split over two calls.
    return {runs.exchange(0), allocatorCalls.exchange(0), locks.exchange(0)};
}

} // namespace tessary::test

extern "C" {

int jack_set_process_callback(jack_client_t* client, JackProcessCallback process, void* argument) {
    using namespace tessary::test;
    static auto* const set =
        next<int(jack_client_t*, JackProcessCallback, void*)>("jack_set_process_callback");
    if (!isTheApps(client))
        return set(client, process, argument);
    return set(client, &runWatched, keep({process, argument}));
}

int pthread_mutex_lock(pthread_mutex_t* mutex) {
    static auto* const lock = tessary::test::next<int(pthread_mutex_t*)>("pthread_mutex_lock");
    if (tessary::test::insideACallback)
        ++tessary::test::locks;
    return lock(mutex);
}

} // extern "C"
