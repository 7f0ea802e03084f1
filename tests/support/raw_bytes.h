// A string literal's bytes as a QByteArray, NUL bytes included.
#pragma once

#include <QByteArray>

namespace tamso::test {

template <qsizetype N> QByteArray raw(const char (&bytes)[N]) { return QByteArray(bytes, N - 1); }

} // namespace tamso::test
