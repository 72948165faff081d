/*
 * Times pieces of work with Google Benchmark, reads memory figures from /proc, and turns numbers
 * into text for the tables. Checks go through require, so a figure that can't be had ends in an
 * exception and not in a wrong number.
 */
#include "bench/Figures.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cmath>

namespace tessary::bench {
namespace {

constexpr int REPETITIONS = 31;
constexpr double SECONDS_A_REPETITION = 0.02;

struct Medians : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Families are numbered in the order of registration, so the index is the work's place
            // in the list. The time is per iteration, in the unit that was registered.
            if (run.aggregate_name == "median")
                milliseconds.at(run.family_index) = run.GetAdjustedRealTime();
        }
    }

    std::vector<double> milliseconds;
};

} // namespace

void require(bool condition, const QString& complaint) {
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

// The nearest rank, rounded up: of 2000 samples the 99th percentile is (198000 + 99) / 100 = 1980,
// so index 1979. The percent has to be from 1 to 100, as 0 would give a rank before the first
// sample.
double percentile(std::vector<double> samples, int percent) {
    require(!samples.empty(), "nothing was measured");
    std::ranges::sort(samples);
    return samples[(samples.size() * percent + 99) / 100 - 1];
}

double median(std::vector<double> samples) {
    return percentile(std::move(samples), 50);
}

std::vector<double> timeSideBySide(const std::vector<std::function<void()>>& works) {
    // The library takes this setting only from a command line, and keeps the program's name.
    static char program[] = "measure";
    static char shuffle[] = "--benchmark_enable_random_interleaving=true";
    char* arguments[] = {program, shuffle};
    int count = std::size(arguments);
    benchmark::Initialize(&count, arguments);

    for (const std::function<void()>& work : works) {
        const auto repeat = [&work](benchmark::State& state) {
            while (state.KeepRunning())
                work();
        };
        benchmark::RegisterBenchmark("work", repeat)
            ->Repetitions(REPETITIONS)
            ->MinTime(SECONDS_A_REPETITION)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    Medians medians;
    medians.milliseconds.resize(works.size());
    benchmark::RunSpecifiedBenchmarks(&medians);
    // The registered lambdas refer to the caller's works, and the next call has to number its
    // families from 0 again.
    benchmark::ClearRegisteredBenchmarks();
    return medians.milliseconds;
}

double megabytesOf(const QString& process, const QByteArray& field) {
    QFile status("/proc/" + process + "/status");
    require(status.open(QFile::ReadOnly), "can't read " + status.fileName());
    // Tabs and line ends become single spaces, so the number in kB is the word right after its
    // label: "VmRSS: 20480 kB" gives 20.
    const QList<QByteArray> words = status.readAll().simplified().split(' ');
    const qsizetype place = words.indexOf(field + ':');
    require(place >= 0, "no " + field + " in " + status.fileName());
    return words.at(place + 1).toDouble() / 1024;
}

QString figure(double value) {
    const double size = std::abs(value);
    // The size is judged before rounding: 12.34 gives "12.3", and 99.96 gives "100.0".
    return QString::number(value, 'f', size >= 100 ? 0 : size >= 10 ? 1 : 2);
}

QString ratio(double milliseconds, double bareMilliseconds) {
    return QString("%1 x (%2 ms against %3 ms)")
        .arg(figure(milliseconds / bareMilliseconds), figure(milliseconds), figure(bareMilliseconds));
}

} // namespace tessary::bench
