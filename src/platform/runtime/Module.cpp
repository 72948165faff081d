#include "platform/runtime/Module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tessary {

QFunctionPointer resolveInModule(const char* module, const char* function) {
    QLibrary library;
    for (const QString& folder : {QCoreApplication::applicationDirPath(), QString(TESSARY_BUILD_DIR)}) {
        library.setFileName(folder + "/modules/" + module + ".so");
        if (const QFunctionPointer found = library.resolve(function))
            return found;
    }
    throw std::runtime_error(library.errorString().toStdString());
}

} // namespace tessary
