/*
 * Prints lines to stderr while a flag is on; the flag is atomic, so threads may share it.
 */
#include "platform/runtime/Trace.h"

#include <atomic>
#include <cstdio>

namespace tessary {
namespace {

std::atomic<bool> tracing = false;

} // namespace

void setTracing(bool enabled) {
    tracing = enabled;
}

bool isTracing() {
    return tracing;
}

void trace(const QString& line) {
    if (tracing)
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

} // namespace tessary
