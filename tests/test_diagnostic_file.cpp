// A diagnostic's file as an index into one table: each path kept once, read back as given, from
// any thread.
#include "jdk/diagnostic_file.h"

#include <QTest>
#include <thread>
#include <vector>

using namespace tamso;

class TestDiagnosticFile : public QObject {
    Q_OBJECT
private slots:
    void pathsReadBack_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty: no file") << QString();
        QTest::newRow("a source") << QStringLiteral("/p/A.java");
        QTest::newRow("non-ASCII") << QStringLiteral("/p/Ma\u00df/\u00dcbung.java");
    }
    void pathsReadBack() {
        QFETCH(QString, path);
        const DiagnosticFile file(path);
        QCOMPARE(file.path(), path);
        QCOMPARE(file.isEmpty(), path.isEmpty());
        QVERIFY(file == path);
        QCOMPARE(DiagnosticFile(QString(path)), file);
    }

    void distinctPathsStayDistinct() {
        const DiagnosticFile a(QStringLiteral("/q/A.java")), b(QStringLiteral("/q/B.java"));
        QVERIFY(!(a == b));
        QVERIFY(!(a == QStringLiteral("/q/B.java")));
        QVERIFY(!(DiagnosticFile() == a));
        QCOMPARE(a.path(), QStringLiteral("/q/A.java"));
        QCOMPARE(b.path(), QStringLiteral("/q/B.java"));
    }

    // The table grows while other threads add and read: every path still reads back as given.
    void threadsShareTheTable() {
        std::vector<QStringList> wrong(4);
        std::vector<std::thread> threads;
        for (int thread = 0; thread < 4; ++thread)
            threads.emplace_back([&wrong, thread] {
                for (int i = 0; i < 2000; ++i) {
                    // Every seventh path is added by all threads at once.
                    const QString path =
                        QStringLiteral("/t/%1/F%2.java").arg(i % 7 == 0 ? -1 : thread).arg(i);
                    if (DiagnosticFile(path).path() != path)
                        wrong[size_t(thread)].append(path);
                }
            });
        for (std::thread &thread : threads)
            thread.join();
        for (const QStringList &paths : wrong)
            QCOMPARE(paths, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestDiagnosticFile)
#include "test_diagnostic_file.moc"
