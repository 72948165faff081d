// Taking figures, summing them up and writing them down.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <vector>

namespace tessary::bench {

// A figure is worth nothing unless the work was done: throws the complaint.
void require(bool condition, const QString& complaint);

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

double percentile(std::vector<double> samples, int percent);
double median(std::vector<double> samples);

// The median milliseconds that each piece of work takes. Their runs are shuffled together, so that the
// machine's moods hit them alike.
std::vector<double> timeSideBySide(const std::vector<std::function<void()>>& works);

// A line of /proc/PROCESS/status, such as "VmRSS".
double megabytesOf(const QString& process, const QByteArray& field);

// With fewer decimals the larger it is.
QString figure(double value);
// "1.50 x (6.00 ms against 4.00 ms)"
QString ratio(double milliseconds, double bareMilliseconds);

} // namespace tessary::bench
