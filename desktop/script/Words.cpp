/*
 * Splits a line in a single pass with two pieces of state: whether a word has begun, and which
 * quote, if any, is open. A blank outside quotes ends the word, and the next other character
 * starts a new one.
 */
#include "desktop/script/Words.h"

namespace tessary {

std::optional<QStringList> splitWords(const QString& line) {
    QStringList words;
    bool inWord = false;
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar character = line[i];
        if (quote.isNull() && character.isSpace()) {
            inWord = false;
            continue;
        }
        if (!inWord && character == '#')
            break;
        // The word starts before quotes are looked at, so `""` gives an empty word, and `a"b c"d`
        // gives the single word `ab cd`.
        if (!std::exchange(inWord, true))
            words << "";

        // Within double quotes a backslash only escapes the four characters listed here and
        // otherwise stays in the word. Within single quotes, or at the end of the line, it is an
        // ordinary character.
        const bool escapes = character == '\\' && i + 1 < line.size() &&
                             (quote.isNull() || (quote == '"' && QString(R"("\$`)").contains(line[i + 1])));
        if (escapes)
            words.last() += line[++i];
        else if (!quote.isNull() && character == quote)
            quote = {};
        else if (quote.isNull() && (character == '"' || character == '\''))
            quote = character;
        else
            words.last() += character;
    }
    return quote.isNull() ? std::optional(words) : std::nullopt;
}

} // namespace tessary
