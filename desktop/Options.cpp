/*
 * Turns the command line into an `Options` value, or throws a `LaunchError` whose text names the
 * option and what it takes. Each parser of a value gives nothing for text it refuses, and the
 * `read` helper in `Options::parse` makes the error out of that. Defaults are in place before the
 * reading starts, so an absent option leaves its field alone.
 */
#include "desktop/Options.h"

#include "platform/http/HttpClient.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace tessary {
namespace {

constexpr int SMALLEST_SIDE = 200;
constexpr int LARGEST_SIDE = 8192;

// The names match exactly, so "Android" with a capital is refused.
std::optional<HostKind> parseHost(const QString& text) {
    const std::map<QString, HostKind> hosts{{"android", HostKind::Android},
                                            {"ios", HostKind::IOS},
                                            {"windows", HostKind::Windows},
                                            {"macos", HostKind::MacOS},
                                            {"linux", HostKind::Linux}};
    return hosts.contains(text) ? std::optional(hosts.at(text)) : std::nullopt;
}

std::optional<QSize> parseSize(const QString& text) {
    // `\z` refuses a trailing newline, which `$` would let through. Text that doesn't match, or a
    // number too large for an int, ends up as a side of 0 and fails the range check below:
    // "99999999999x500" is read as 0x500.
    const auto match = QRegularExpression(R"(^(\d+)x(\d+)\z)").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // The braces choose the overload that returns copies. With two plain arguments, `std::minmax`
    // would return references to temporaries that are already gone.
    const auto [shorter, longer] = std::minmax({size.width(), size.height()});
    return shorter >= SMALLEST_SIDE && longer <= LARGEST_SIDE ? std::optional(size) : std::nullopt;
}

// An accepted address always ends with a slash, added here if the user left it out.
std::optional<QString> parseService(const QString& text) {
    if (!HttpClient::isSafeAddress(QUrl(text, QUrl::StrictMode)))
        return std::nullopt;
    return text.endsWith('/') ? text : text + '/';
}

// QDir would take an empty path for the current folder, so `--data-dir=` is refused instead.
std::optional<QString> parsePath(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

const char* const Options::HELP = R"(Usage: tessary [OPTION...]
Runs Tessary in a window, as if on a phone. The mouse is the finger.

  --host android|ios|windows|macos|linux       the host to behave as (android)
  --amp simulated|hardware|tcp:HOST:PORT|none  what the amp link talks to (simulated)
  --service URL       the account service: https, or http on loopback (a simulated one)
  --data-dir DIR      the app's storage (the user's app data folder)
  --device-name NAME  the phone's name (this machine's)
  --size WxH          the stage in pixels (640x1136)
  --headless          no window and no sound
  --script FILE       play a script; - reads standard input
  --verbose           the debug output, on standard error
  --help, --version
)";

Options Options::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const char* name : {"host", "amp", "service", "data-dir", "device-name", "size", "script"})
        parser.addOption({name, {}, "value"});
    // Help and version are plain flags here, so the parser doesn't act on them; the caller does.
    for (const char* name : {"headless", "verbose", "help", "version"})
        parser.addOption(QCommandLineOption(name));
    // `parse` reports a failure by its result, where `process` would end the program. It skips the
    // first element as the program's name, so one is put in front.
    if (!parser.parse(QStringList("tessary") + arguments))
        throw LaunchError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw LaunchError("Unexpected argument '" + parser.positionalArguments().constFirst() + "'.");

    // When an option is given twice, the last value counts, as `value` returns that one.
    const auto read = [&](const QString& name, auto& field, auto parseValue, const char* expected) {
        if (!parser.isSet(name))
            return;
        const auto value = parseValue(parser.value(name));
        if (!value)
            throw LaunchError("--" + name + " takes " + expected + ", not '" + parser.value(name) + "'.");
        field = *value;
    };

    Options options;
    options.dataDirectory =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tessary";
    read("host", options.host, parseHost, "android, ios, windows, macos or linux");
    read("amp", options.amp, AmpChoice::parse, "simulated, hardware, tcp:HOST:PORT or none");
    read("service", options.service, parseService, "an https address, or an http one on loopback");
    read("data-dir", options.dataDirectory, parsePath, "a folder");
    read("size", options.size, parseSize, "WxH with sides from 200 to 8192");
    read("script", options.script, parsePath, "a file or -");
    // A relative folder is resolved against the current one here, once, so that later users of the
    // path get the same place.
    options.dataDirectory = QDir(options.dataDirectory).absolutePath();
    options.deviceName =
        parser.isSet("device-name") ? parser.value("device-name") : QSysInfo::machineHostName();
    options.headless = parser.isSet("headless");
    options.verbose = parser.isSet("verbose");
    // These are read last, so a bad value elsewhere is reported even when `--help` is given too.
    options.help = parser.isSet("help");
    options.version = parser.isSet("version");
    return options;
}

} // namespace tessary
