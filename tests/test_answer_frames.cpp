// The warm JVMs' answers, the compile server's and the test runner's: whole frames however the
// bytes arrive, and a broken stream for anything that is no frame of theirs.
#include "process/answer_frames.h"

#include <QTest>

using namespace tamso;

// Each row of frames_data() gives a byte stream, the frames it must yield written as text, and
// whether the reader must end broken. frames() turns the frames it reads into the same text and
// compares.
class TestAnswerFrames : public QObject {
    Q_OBJECT
private slots:
    void frames_data();
    void frames();
};

void TestAnswerFrames::frames_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("expected"); // "H text", "O hex bytes", "E status"
    QTest::addColumn<bool>("broken");
    // A frame is a tag, a four-byte big-endian length and that many bytes: 0x16 is 22, the length
    // of the greeting. QByteArray needs the explicit size because the literal holds zero bytes,
    // where a plain C string would end.
    QTest::newRow("the compile server's hello")
        << QByteArray("H\0\0\0\x16", 5) + "tamso-compile-server 1"
        << QStringList{"H tamso-compile-server 1"} << false;
    QTest::newRow("the test runner's hello, a run's output and its end")
        << QByteArray("H\0\0\0\x13", 5) + "tamso-test-server 1" + QByteArray("O\0\0\0\x02ok", 7) +
               QByteArray("E\0\0\0\x04\0\0\0\x01", 9)
        << QStringList{"H tamso-test-server 1", "O 6f6b", "E 1"} << false;
    // The seven payload bytes begin like a status frame. The reader must go by the length and not
    // look for tags inside, or it would report a status of its own making before the real one, 2.
    QTest::newRow("output holding frame-like bytes, then the status")
        << QByteArray("O\0\0\0\x07"
                      "E\0\0\0\x04!\n"
                      "E\0\0\0\x04\0\0\0\x02",
                      21)
        << QStringList{"O 4500000004210a", "E 2"} << false;
    QTest::newRow("empty output") << QByteArray("O\0\0\0\0", 5) << QStringList{"O "} << false;
    // The four status bytes are a signed number: 0xfffffffe is -2.
    QTest::newRow("a negative status")
        << QByteArray("E\0\0\0\x04\xff\xff\xff\xfe", 9) << QStringList{"E -2"} << false;
    // Nine bytes are announced and three are there, so no frame comes out, yet the stream is not
    // broken. The literal is split because "\x09abc" would be read as one long hex escape.
    QTest::newRow("a frame not complete yet") << QByteArray("O\0\0\0\x09"
                                                            "abc",
                                                            8)
                                              << QStringList{} << false;
    // 0x00100000 is 1 << 20, the largest length still accepted.
    QTest::newRow("the longest output")
        << QByteArray("O\0\x10\0\0", 5) + QByteArray(1 << 20, 'a')
        << QStringList{"O " + QByteArray(1 << 20, 'a').toHex()} << false;
    // The head alone decides: the stream is broken before a single byte of the payload has come.
    QTest::newRow("a byte past the longest")
        << QByteArray("O\0\x10\0\x01", 5) << QStringList{} << true;
    QTest::newRow("an unknown tag") << QByteArray("X\0\0\0\0", 5) << QStringList{} << true;
    QTest::newRow("a status of three bytes")
        << QByteArray("E\0\0\0\x03\0\0\0", 8) << QStringList{} << true;
    // All bits set is -1 when read as signed, so it must not slip below the upper limit.
    QTest::newRow("a negative length")
        << QByteArray("O\xff\xff\xff\xff", 5) << QStringList{} << true;
    QTest::newRow("a length past any frame")
        << QByteArray("O\x01\0\0\0", 5) << QStringList{} << true;
    QTest::newRow("a runtime's crash report instead of frames")
        << QByteArray("#\n# A fatal error has been detected\n") << QStringList{} << true;
    // The last frame is well formed but must not come out: after the unknown tag the reader stays
    // broken.
    QTest::newRow("a good frame, then a broken one")
        << QByteArray("O\0\0\0\x01x", 6) + QByteArray("X\0\0\0\0", 5) + QByteArray("O\0\0\0\0", 5)
        << QStringList{"O 78"} << true;
}

// Fed whole and byte by byte: a frame split anywhere comes out the same.
void TestAnswerFrames::frames() {
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, expected);
    QFETCH(bool, broken);
    for (const qsizetype piece : {stream.size(), qsizetype(1)}) {
        AnswerFrameReader reader;
        QStringList got;
        for (qsizetype i = 0; i < stream.size(); i += piece) {
            reader.append(QByteArrayView(stream).sliced(i, std::min(piece, stream.size() - i)));
            // One append may complete several frames or none, so the reader is emptied after each
            // piece.
            while (const std::optional<AnswerFrame> frame = reader.next())
                got << (frame->kind == AnswerFrame::Kind::Hello ? "H " + frame->bytes
                        : frame->kind == AnswerFrame::Kind::Output
                            ? "O " + frame->bytes.toHex()
                            : "E " + QByteArray::number(frame->status));
        }
        QCOMPARE(got, expected);
        QCOMPARE(reader.broken(), broken);
    }
}

QTEST_GUILESS_MAIN(TestAnswerFrames)
#include "test_answer_frames.moc"
