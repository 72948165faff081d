// What the app sends to the account service, as plain functions from values to bytes.
#pragma once

#include "core/objects/Log.h"
#include "services/TessaryService/Models/PatchVM.h"
#include "services/TessaryService/Models/RegistrationVM.h"

namespace tessary::RequestBodies {

// A URL-encoded form; the other bodies are JSON.
QByteArray tokenForm(const QString& userName, const QString& password);

QByteArray toJson(const std::vector<PatchVM>& patchVMs);
QByteArray toJson(const std::vector<Log>& logs);
QByteArray toJson(const RegistrationVM& registration);

} // namespace tessary::RequestBodies
