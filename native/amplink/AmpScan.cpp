/*
 * Scans the transports in turn by recursion: a step takes the first one off the list, waits for
 * its answer, adds the amps to those found so far and passes the rest on. The progress travels in
 * arguments and captured copies, so scans that overlap don't mix their lists.
 */
#include "native/amplink/AmpScan.h"

#include "platform/events/EventLoop.h"

namespace tessary {
namespace {

using Transports = std::vector<AmpTransport*>;
using Done = std::function<void(std::vector<AmpInReach>)>;

void scanRest(Transports rest, std::vector<AmpInReach> amps, const Owner* owner, Done done) {
    if (rest.empty()) {
        // Posting matters when there are no transports at all: `done` still runs later and not
        // inside `scanAll`.
        post({owner, [=] { done(amps); }});
        return;
    }
    AmpTransport* const transport = rest.front();
    rest.erase(rest.begin());
    transport->scan({owner, [=](const std::vector<FoundAmp>& found) mutable {
                         for (const FoundAmp& amp : found)
                             amps.push_back({amp, transport});
                         scanRest(rest, amps, owner, done);
                     }});
}

} // namespace

void scanAll(const Transports& transports, const Owner* owner, Done done) {
    scanRest(transports, {}, owner, std::move(done));
}

} // namespace tessary
