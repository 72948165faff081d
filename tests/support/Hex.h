// Bytes written the way a MIDI monitor shows them.
#pragma once

#include "platform/Bytes.h"

#include <QByteArray>

namespace tessary::test {

// `hex("B0 46 7F")`
inline Bytes hex(const QByteArray& digits) {
    const QByteArray bytes = QByteArray::fromHex(digits);
    return {bytes.begin(), bytes.end()};
}

} // namespace tessary::test
