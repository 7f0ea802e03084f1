// The tokens of a Java source as far as Tamso reads them: names and marks, with blanks, comments
// and literals passed over, lines ending at CR, LF or CR LF as javac ends them.
#pragma once

#include <QByteArrayView>

namespace tamso {

namespace platform {
class RegularFileHead;
}

/// How much of a source Tamso reads for what its code names: its package, its use of JUnit.
inline constexpr qsizetype sourceReadLimit = 64 * 1024;

struct SourceToken {
    enum Kind { End, Name, Literal, Mark };
    Kind kind = End;
    QByteArrayView text; // UTF-8; valid until the next token is read

    bool is(char mark) const { return kind == Mark && text.size() == 1 && text[0] == mark; }
    bool is(QByteArrayView name) const { return kind == Name && text == name; }
};

/// Reads tokens off UTF-8 text, or off a file as far as they are asked for, in time linear in
/// what it reads. A Name is a run of ASCII letters, digits, "_", "$" and bytes beyond ASCII that
/// starts with no digit (one that does is a number: a Literal); a string, a text block or a
/// character is one Literal; any other byte is one Mark. An unterminated comment runs to the end.
class SourceTokens {
public:
    explicit SourceTokens(QByteArrayView utf8) : text_(utf8) {}
    explicit SourceTokens(platform::RegularFileHead &file);

    SourceToken next();

private:
    int at(qsizetype i); // the byte at `i`, read in when needed; -1 past the end
    void skipGaps();
    void skipQuoted(char quote);
    void skipTextBlock();

    platform::RegularFileHead *file_ = nullptr;
    QByteArrayView text_;
    qsizetype pos_ = 0;
};

} // namespace tamso
