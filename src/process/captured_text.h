// A program's raw output turned into text, chunk by chunk, with CR LF after every line.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

namespace tamso {

class CapturedText {
public:
    /// Appends `bytes` decoded as UTF-8 (bad bytes become U+FFFD); each CR LF, lone CR and lone LF
    /// becomes CR LF. A CR LF pair or a character split between two chunks comes out whole.
    void append(QByteArrayView bytes);
    /// Ends the text: a last line without a break gets its CR LF. Nothing is added to no output.
    void finish();

    const QString &text() const { return text_; }
    /// Hands the text over and starts empty again.
    QString take();

private:
    void convert(QByteArrayView bytes);
    char16_t *reserveFor(qsizetype bytes);

    // Runs of non-ASCII bytes go through the decoder whole, so it needs no memory between them.
    QStringDecoder decoder_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom};
    QString text_;
    QByteArray carry_;      // a character cut off at the end of the last chunk
    bool afterCr_ = false;  // the last byte was a CR: an LF right after it is the same break
    bool openLine_ = false; // the last byte was not a line end
};

} // namespace tamso
