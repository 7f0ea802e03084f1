// Which class files are runnable, asked of a test once per file and state of that file.
#pragma once

#include "platform/directory_listing.h"

#include <QString>
#include <functional>
#include <unordered_map>

namespace tamso {

class RunnableMarks {
public:
    using Test = std::function<bool(const QString &path)>;

    /// Sets the test that tells a runnable class file; forgets every answer of the previous one.
    void setTest(Test test);
    bool hasTest() const { return bool(test_); }

    /// The test's answer for the file at `path`, kept by the file's device, inode and modification
    /// time, so that an unchanged file is asked once; false without a test or a readable file.
    bool runnable(const QString &path);

private:
    struct StampHash {
        std::size_t operator()(const platform::FileStamp &stamp) const;
    };

    Test test_;
    std::unordered_map<platform::FileStamp, bool, StampHash> known_;
};

} // namespace tamso
