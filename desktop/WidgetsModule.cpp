/*
 * Creates the Qt Widgets application and shows the file dialog without blocking, for callers that
 * look both functions up by name.
 */
#include "desktop/WidgetsModule.h"

#include <QApplication>
#include <QFileDialog>

namespace tessary {

void makeWidgetApplication(int& argc, char** argv, std::unique_ptr<QGuiApplication>& application) {
    application = std::make_unique<QApplication>(argc, argv);
}

// The label "Songs" with the pattern "*.mp3" becomes "Songs (*.mp3)"; a label that already
// contains the pattern stays as it is.
void showFileDialog(const FileRequest& request, const std::function<void(const QStringList&)>& chosen) {
    // Qt reads the patterns out of the label.
    const QString filter = request.filterLabel.contains(request.filterPattern)
                               ? request.filterLabel
                               : request.filterLabel + " (" + request.filterPattern + ')';
    auto* dialog = new QFileDialog(nullptr, request.title, QDir::homePath(), filter);
    dialog->setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    // `finished` comes after a cancel too, so the caller gets an answer either way.
    QObject::connect(dialog, &QDialog::finished, [dialog, chosen](int result) {
        chosen(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    dialog->show();
}

} // namespace tessary
