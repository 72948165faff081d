// Splits a line of a script into words as a shell does.
#pragma once

#include <QStringList>

#include <optional>

namespace tessary {

// Quotes and backslashes keep blanks together, and a "#" where a word could begin starts a comment.
// Missing when a quote is left open.
std::optional<QStringList> splitWords(const QString& line);

} // namespace tessary
