// How each class file is marked, asked of a test once per file and state of that file.
#pragma once

#include "platform/directory_listing.h"

#include <QString>
#include <functional>
#include <unordered_map>

namespace tamso {

/// A class file's mark in the Compiled classes list.
enum class ClassMark : quint8 { Plain, Runnable, Test };

class RunnableMarks {
public:
    using Test = std::function<ClassMark(const QString &path)>;

    /// Sets the test that tells a class file's mark; forgets every answer of the previous one.
    void setTest(Test test);
    bool hasTest() const { return bool(test_); }

    /// The test's answer for the file at `path`, kept by the file's device, inode and modification
    /// time, so that an unchanged file is asked once; Plain without a test or a readable file.
    ClassMark mark(const QString &path);

private:
    struct StampHash {
        std::size_t operator()(const platform::FileStamp &stamp) const;
    };

    Test test_;
    std::unordered_map<platform::FileStamp, ClassMark, StampHash> known_;
};

} // namespace tamso
