// Every way in which bytes from outside reach the app, as something that a fuzzer can feed.
#pragma once

#include <QByteArrayList>

#include <functional>
#include <map>
#include <memory>

namespace tessary::test {

// One app takes all the inputs, so a failure may need those before it too. Failures are GoogleTest's.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    // Inputs that make sense, for mutations to start from: mostly what the simulated amp, link and service
    // say while the app goes through its paces.
    virtual QByteArrayList seeds() = 0;
    virtual void feed(const QByteArray& input) = 0;
    // What takes too long to be checked after every input.
    virtual void checkThoroughly() {}
};

// By name.
const std::map<std::string, std::function<std::unique_ptr<FuzzTarget>()>>& fuzzTargets();

} // namespace tessary::test
