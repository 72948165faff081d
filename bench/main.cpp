// Takes one measurement and prints its rows of the table; without a name, lists the names. Each measurement
// has a process to itself, so that none finds the memory or the caches that another has left.
#include "bench/Measurements.h"

#include <QGuiApplication>

#include <iostream>

namespace tessary::bench {
namespace {

struct Measurement {
    std::string_view name;
    Rows (*take)();
};

constexpr Measurement MEASUREMENTS[] = {
    {"launch", launch},
    {"memory", peakMemory},
    {"finger", fingerToTransport},
    {"frames", frames},
    {"still", stillScreen},
    {"flood", controlChangeFlood},
    {"read", libraryRead},
    {"save", librarySave},
    {"held", threadHeld},
    // Plays through a sound server of its own.
    {"sound", desktopSound},
    {"rounds", memoryAfterRounds},
};

void print(const Row& row) {
    const QString verdict = !row.met ? "" : *row.met ? "met" : "MISSED";
    std::cout << QString("| %1 | %2 | %3 | %4 |\n")
                     .arg(row.what, -62)
                     .arg(row.measured, -44)
                     .arg(row.limit, -18)
                     .arg(verdict, -6)
                     .toStdString();
}

int measure(std::string_view name) {
    const auto* measurement = std::ranges::find(MEASUREMENTS, name, &Measurement::name);
    try {
        if (measurement == std::end(MEASUREMENTS))
            throw std::runtime_error("there is no such measurement");
        std::ranges::for_each(measurement->take(), print);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace tessary::bench

int main(int argc, char** argv) {
    if (argc < 2) {
        for (const auto& measurement : tessary::bench::MEASUREMENTS)
            std::cout << measurement.name << '\n';
        return EXIT_SUCCESS;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // A folder that is thrown away should leave no key in the keychain.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const QGuiApplication application(argc, argv);
    return tessary::bench::measure(argv[1]);
}
