#include "runnable_marks.h"

namespace tamso {

std::size_t RunnableMarks::StampHash::operator()(const platform::FileStamp &stamp) const {
    const std::hash<std::uint64_t> hash;
    return hash(stamp.inode) ^ (hash(stamp.device) << 1) ^
           (hash(std::uint64_t(stamp.modified)) << 2);
}

void RunnableMarks::setTest(Test test) {
    test_ = std::move(test);
    known_.clear();
}

ClassMark RunnableMarks::mark(const QString &path) {
    if (!test_)
        return ClassMark::Plain;
    const std::optional<platform::FileStamp> stamp = platform::fileStamp(path);
    if (!stamp)
        return ClassMark::Plain;
    if (const auto known = known_.find(*stamp); known != known_.end())
        return known->second;
    const ClassMark answer = test_(path);
    known_.emplace(*stamp, answer);
    return answer;
}

} // namespace tamso
