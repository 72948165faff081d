// Chance that repeats itself: the same seed gives the same throws. SOAK_SEED and SOAK_ROUNDS in the
// environment turn a test's short form into a long one.
#pragma once

#include "platform/time/Clock.h"

#include <QRandomGenerator>

namespace tessary::test {

inline int soakSetting(const char* name, int shortForm) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : shortForm;
}

inline int soakSeed() {
    return soakSetting("SOAK_SEED", 1);
}

inline int soakRounds(int shortForm) {
    return soakSetting("SOAK_ROUNDS", shortForm);
}

class Dice {
public:
    Dice() : Dice(soakSeed()) {}
    explicit Dice(int seed) : _generator(static_cast<quint32>(seed)) {}

    // From 0 up to, but without, 1.
    double fraction() { return _generator.generateDouble(); }
    int below(qsizetype limit) { return _generator.bounded(static_cast<int>(limit)); }
    int between(int low, int high) { return _generator.bounded(low, high + 1); }
    bool oneIn(int count) { return below(count) == 0; }
    Duration upTo(Duration longest) { return std::chrono::milliseconds(below(longest / 1ms + 1)); }

    template <class Choices>
    const auto& pick(const Choices& choices) {
        return choices[below(std::ssize(choices))];
    }

    template <class Choice>
    Choice pick(std::initializer_list<Choice> choices) {
        return choices.begin()[below(std::ssize(choices))];
    }

private:
    QRandomGenerator _generator;
};

} // namespace tessary::test
