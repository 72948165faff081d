// What the widgets module offers. Only a window on the desktop needs Qt Widgets, for its file dialog, so a
// start without one is spared loading them.
#pragma once

#include "platform/runtime/Host.h"

#include <QGuiApplication>

#include <functional>
#include <memory>

namespace tessary {

// The application object that a file dialog needs. `argc` and `argv` must outlive it.
extern "C" Q_DECL_EXPORT void makeWidgetApplication(int& argc, char** argv,
                                                    std::unique_ptr<QGuiApplication>& application);
// Answers with the chosen paths, or with none when the dialog is cancelled.
extern "C" Q_DECL_EXPORT void showFileDialog(const FileRequest& request,
                                             const std::function<void(const QStringList&)>& chosen);

} // namespace tessary
