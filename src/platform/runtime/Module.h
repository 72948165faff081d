// Code that is loaded on first use, because the libraries under it would slow down every start.
#pragma once

#include <QtGlobal>

namespace tessary {

// A module is a shared library of one source file, `<name>Module.cpp`, made by `tessary_module`. It calls
// nothing of the app's that is not inline, and offers functions with C linkage.
QFunctionPointer resolveInModule(const char* module, const char* function);

// Loads the module if need be, for good. May be called from any thread. Throws when the module is missing.
template <class Function>
Function& moduleFunction(const char* module, const char* function) {
    return *reinterpret_cast<Function*>(resolveInModule(module, function));
}

} // namespace tessary
