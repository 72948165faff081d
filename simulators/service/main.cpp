// The simulated account service as a program of its own, for several launchers to share.
#include "simulators/service/SimulatedService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <iostream>

namespace {

constexpr int EXIT_BAD_USAGE = 2;

tessary::SimulatedService::Options readOptions(const QCoreApplication& app) {
    const QCommandLineOption port("port", "The port on 127.0.0.1; any free one by default.", "N", "0");
    const QCommandLineOption dataDirectory("data-dir", "Where accounts and presets are kept.", "DIR");
    const QCommandLineOption tokenLife(
        "token-life", "How many seconds a log-in lasts; 14 days by default.", "SECONDS",
        QString::number(tessary::SimulatedService::Options{}.tokenLife.count()));
    QCommandLineParser parser;
    parser.setApplicationDescription("A simulated account service for Tessary.");
    parser.addHelpOption();
    parser.addOptions({port, dataDirectory, tokenLife});
    // parse() reports errors where process() would end the program, so main() handles them like
    // the others.
    if (!parser.parse(app.arguments()))
        throw std::runtime_error(parser.errorText().toStdString());
    // showHelp() ends the program, so --help works without a data folder.
    if (parser.isSet("help"))
        parser.showHelp();

    bool isPort = false;
    // The 16-bit conversion does the range check: 65536 and -1 both fail.
    const int portNumber = parser.value(port).toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error("--port takes a number from 0 to 65535");
    const QString folder = parser.value(dataDirectory);
    // Made now, so that a bad folder stops the program at once. The service itself opens its
    // database only on the first request.
    if (folder.isEmpty() || !QDir().mkpath(folder) || !QFileInfo(folder).isWritable())
        throw std::runtime_error("--data-dir must name a folder that can be written");
    bool isLife = false;
    const int seconds = parser.value(tokenLife).toInt(&isLife);
    if (!isLife || seconds <= 0)
        throw std::runtime_error("--token-life takes a number of seconds above 0");
    return {.dataDirectory = folder,
            .port = portNumber,
            .hashesAtFullCost = true,
            .tokenLife = std::chrono::seconds(seconds)};
}

} // namespace

int main(int argc, char** argv) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, and sigwait() needs the signals to be blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const QCoreApplication app(argc, argv);
    try {
        const tessary::SimulatedService service(readOptions(app));
        // With port 0, this line is how a launcher learns the real port. endl flushes, so a reader
        // at the other end of a pipe gets it at once.
        std::cout << service.address().toStdString() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        // Leaving the block destroys the service, which lets running requests finish first.
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        // A port that can't be had ends here too, with the same exit code as bad arguments.
        std::cerr << "tessary-service: " << error.what() << '\n';
        return EXIT_BAD_USAGE;
    }
}
