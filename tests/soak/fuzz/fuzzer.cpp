// libFuzzer's way into the targets: soak_fuzzer --target=NAME [libFuzzer's options] [CORPUS_FOLDER |
// INPUT...]. A corpus folder is given the target's seeds first. Without arguments it lists the targets.
#include "tests/soak/fuzz/FuzzTargets.h"
#include "tests/support/Environment.h"
#include "tests/support/Songs.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <iostream>

using namespace tessary::test;

namespace {

constexpr int INPUTS_PER_THOROUGH_CHECK = 200;

std::unique_ptr<QGuiApplication> application;
std::unique_ptr<FuzzTarget> target;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setUpEnvironment();
    testing::InitGoogleTest();
    const QStringList arguments(*argv, *argv + *argc);

    const auto found = fuzzTargets().find(arguments.value(1).section("--target=", 1).toStdString());
    if (found == fuzzTargets().end()) {
        for (const auto& [name, make] : fuzzTargets())
            std::cout << name << '\n';
        std::exit(arguments.size() == 1 ? 0 : 2);
    }
    application = std::make_unique<QGuiApplication>(*argc, *argv);
    target = found->second();
    // libFuzzer ends by calling `exit`, and the app must stop before the statics that it has made go.
    std::atexit([] {
        target.reset();
        application.reset();
    });
    if (QFileInfo(arguments.last()).isDir()) {
        for (int count = 0; const QByteArray& seed : target->seeds())
            writeFile(arguments.last() + "/seed-" + QString::number(++count), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static int inputs = 0;
    target->feed({data, static_cast<qsizetype>(size)});
    if (++inputs % INPUTS_PER_THOROUGH_CHECK == 0)
        target->checkThoroughly();
    if (testing::Test::HasFailure())
        std::abort();
    return 0;
}
