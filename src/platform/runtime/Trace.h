// The debug output. It is silent unless switched on, and must never be given a token or a password.
#pragma once

#include <QString>

namespace tessary {

void setTracing(bool enabled);
// Ask first where building the line would cost something on a hot path.
bool isTracing();
void trace(const QString& line);

} // namespace tessary
