// A property of a fuzz target: when it fails, the target says which and aborts, so that libFuzzer
// keeps the input as a crash.
#pragma once

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? void(0) : tamso::fuzz::propertyBroken(#condition, __FILE__, __LINE__))

namespace tamso::fuzz {

[[noreturn]] inline void propertyBroken(const char *property, const char *file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, property);
    std::abort();
}

/// The input as bytes, without a copy.
inline QByteArray bytesOf(const std::uint8_t *data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

/// The input as text, read as UTF-8: the words of the dictionaries stay whole.
inline QString textOf(const std::uint8_t *data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

/// Keeps Qt's warnings (a file name holding a NUL, say) out of the log, which they would fill with
/// millions of lines, slowing the target; a fatal one still aborts.
inline void silenceQtWarnings() {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

} // namespace tamso::fuzz
