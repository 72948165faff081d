// The launcher's command line.
#pragma once

#include "desktop/AmpRig.h"

#include <QSize>

#include <stdexcept>

namespace tessary {

// The launcher can't start as asked. The text is one line for the user.
struct LaunchError : std::runtime_error {
    explicit LaunchError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

struct Options {
    static const char* const HELP;

    // Takes the arguments after the program's name; throws a `LaunchError`.
    static Options parse(const QStringList& arguments);

    // A script answers file dialogs itself, and without a window there is nobody to show one to.
    bool showsFileDialogs() const { return !headless && !script; }

    HostKind host = HostKind::Android;
    AmpChoice amp;
    // Missing for the simulated service.
    std::optional<QString> service;
    QString dataDirectory;
    QString deviceName;
    QSize size{640, 1136};
    bool headless = false;
    // "-" is standard input.
    std::optional<QString> script;
    bool verbose = false;
    bool help = false;
    bool version = false;
};

} // namespace tessary
