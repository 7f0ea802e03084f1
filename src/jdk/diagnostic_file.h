// The file a diagnostic links to, kept once for every diagnostic that names it.
#pragma once

#include <QString>
#include <QtGlobal>
#include <type_traits>

namespace tamso {

/// An index into a table of the files that diagnostics have named: a compile's output names the
/// same few files hundreds of thousands of times, and a list of them then holds no text of its
/// own, nor anything to free one by one. The table holds each file once, for the program's life.
class DiagnosticFile {
public:
    DiagnosticFile() = default;
    /// From a path, or anything that converts to one; the empty path is no file.
    template <typename Path,
              std::enable_if_t<std::is_convertible_v<const Path &, QString>, bool> = true>
    DiagnosticFile(const Path &path) : index_(indexOf(QString(path))) {} // NOLINT: set from a path

    const QString &path() const;
    operator const QString &() const { return path(); } // NOLINT: read as a path where one is
    bool isEmpty() const { return index_ == 0; }

    friend bool operator==(DiagnosticFile a, DiagnosticFile b) { return a.index_ == b.index_; }
    friend bool operator==(DiagnosticFile a, const QString &b) { return a.path() == b; }

private:
    static quint32 indexOf(const QString &path);

    quint32 index_ = 0; // 0: no file
};

} // namespace tamso
