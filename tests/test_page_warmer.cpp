// The warmer fills in the pages it is given, and touches nothing once paused.
#include "process/page_warmer.h"

#include <QElapsedTimer>
#include <QTest>
#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using namespace tamso;

namespace {

// Fresh, untouched memory of its own, unmapped at the end.
class FreshMemory {
public:
    explicit FreshMemory(std::size_t bytes)
        : bytes_(bytes), base_(::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)) {}
    ~FreshMemory() { ::munmap(base_, bytes_); }
    std::uintptr_t from() const { return reinterpret_cast<std::uintptr_t>(base_); }
    std::uintptr_t to() const { return from() + bytes_; }

    std::size_t residentPages() const {
        const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> resident(bytes_ / page);
        ::mincore(base_, bytes_, resident.data());
        std::size_t count = 0;
        for (unsigned char flag : resident)
            count += flag & 1;
        return count;
    }
    std::size_t pages() const { return bytes_ / std::size_t(::sysconf(_SC_PAGESIZE)); }

private:
    std::size_t bytes_;
    void *base_;
};

bool kernelPopulatesOnAdvice() {
    FreshMemory probe(std::size_t(::sysconf(_SC_PAGESIZE)));
    return ::madvise(reinterpret_cast<void *>(probe.from()), probe.to() - probe.from(), 23) == 0;
}

} // namespace

class TestPageWarmer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void warmedPagesBecomeResident();
    void nothingIsTouchedAfterAPause();
};

void TestPageWarmer::init() {
    if (!kernelPopulatesOnAdvice())
        QSKIP("this kernel has no MADV_POPULATE_WRITE");
}

void TestPageWarmer::warmedPagesBecomeResident() {
    const FreshMemory memory(std::size_t(16) << 20);
    QCOMPARE(memory.residentPages(), std::size_t(0));
    PageWarmer warmer;
    warmer.warm(memory.from(), memory.to());
    QTRY_COMPARE(memory.residentPages(), memory.pages());
}

// A pause is what makes it safe to free or move the memory: the range is dropped and no piece
// is left running.
void TestPageWarmer::nothingIsTouchedAfterAPause() {
    const FreshMemory memory(std::size_t(512) << 20);
    PageWarmer warmer;
    warmer.warm(memory.from(), memory.to());
    QElapsedTimer started;
    started.start();
    while (memory.residentPages() == 0 && started.elapsed() < 5000)
        ::usleep(100); // soon after the first piece, long before the last
    warmer.pause();
    const std::size_t paused = memory.residentPages();
    QVERIFY(paused < memory.pages());
    // The warmer's next range is filled in after any piece it still had of the first one.
    const FreshMemory next(std::size_t(16) << 20);
    warmer.warm(next.from(), next.to());
    QTRY_COMPARE(next.residentPages(), next.pages());
    QCOMPARE(memory.residentPages(), paused);
}

QTEST_GUILESS_MAIN(TestPageWarmer)
#include "test_page_warmer.moc"
