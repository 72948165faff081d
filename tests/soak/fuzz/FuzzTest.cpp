/*
 * Runs each fuzz target as a GoogleTest case. The seeds go in first, unchanged and in order,
 * followed by random mutations of them, and a thorough check ends the case. One target object
 * takes all inputs of a case, so what one input leaves behind meets the next.
 */
#include "tests/soak/Dice.h"
#include "tests/soak/fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

// libFuzzer's choices depend on how threads take turns. These mutations are the same in every run.
QByteArray mutated(QByteArray input, const QByteArrayList& seeds, Dice& dice) {
    do {
        // The position may be the very end, where nothing is left to cut and the piece is
        // appended.
        const int at = dice.below(input.size() + 1);
        const QByteArray& other = dice.pick(seeds);
        const QByteArray byte(1, static_cast<char>(dice.below(256)));
        const QByteArray digit = QByteArray::number(dice.below(10));
        // A cut of 0 inserts, 1 replaces or deletes one byte, and 1000 usually drops the whole
        // tail.
        const int dropped = dice.pick({0, 1, 1, 1, 1000});
        input.replace(at, std::min<qsizetype>(dropped, input.size() - at),
                      dice.pick({QByteArray(), byte, digit, other.mid(dice.below(other.size() + 1))}));
    } while (dice.oneIn(2));
    return input;
}

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& [name, make] : fuzzTargets())
        names.push_back(name);
    return names;
}

using Fuzzing = testing::TestWithParam<std::string>;

TEST_P(Fuzzing, TheSeedsAndTheirMutationsDoNoHarm) {
    const std::unique_ptr<FuzzTarget> target = fuzzTargets().at(GetParam())();
    const QByteArrayList seeds = target->seeds();
    Dice dice;
    for (int round = 0; round < seeds.size() + soakRounds(100) && !HasFailure(); ++round) {
        const QByteArray input = round < seeds.size() ? seeds[round] : mutated(dice.pick(seeds), seeds, dice);
        SCOPED_TRACE(input.toPercentEncoding(" \":,[]{}").toStdString());
        target->feed(input);
    }
    target->checkThoroughly();
}

INSTANTIATE_TEST_SUITE_P(, Fuzzing, testing::ValuesIn(targetNames()),
                         [](const auto& target) { return target.param; });

} // namespace
} // namespace tessary::test
