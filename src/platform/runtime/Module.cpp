#include "platform/runtime/Module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace tessary {
namespace {

// The module that makes the application object is looked for before Qt can say where the program lies.
QString programFolder() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                        : QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).path();
}

} // namespace

QFunctionPointer resolveInModule(const char* module, const char* function) {
    QLibrary library;
    for (const QString& folder : {programFolder(), QString(TESSARY_BUILD_DIR)}) {
        library.setFileName(folder + "/modules/" + module + ".so");
        if (const QFunctionPointer found = library.resolve(function))
            return found;
    }
    throw std::runtime_error(library.errorString().toStdString());
}

} // namespace tessary
