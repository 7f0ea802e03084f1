/*
 * Cuts Java source bytes into tokens on demand, so a caller that stops early reads little of a
 * file. All scanning goes through at(), which pulls in more of the file when a position passes the
 * bytes held and answers -1 at the end. next() skips the gaps, picks the token's kind from its
 * first byte and moves pos_ past it.
 */
#include "source_tokens.h"

#include "platform/regular_file.h"

#include <algorithm>

namespace tamso {

namespace {

bool lineEnd(int c) { return c == '\r' || c == '\n'; }

bool blank(int c) { return c == ' ' || c == '\t' || c == '\f' || lineEnd(c); }

bool digit(int c) { return c >= '0' && c <= '9'; }

bool namePart(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || digit(c) || c == '_' || c == '$' ||
           c >= 0x80;
}

} // namespace

SourceTokens::SourceTokens(platform::RegularFileHead &file) : file_(&file), text_(file.bytes()) {}

int SourceTokens::at(qsizetype i) {
    while (i >= text_.size()) {
        if (!file_ || !file_->readMore()) {
            // Forgetting the file makes the end final: later calls return -1 without another read.
            file_ = nullptr;
            return -1;
        }
        text_ = file_->bytes();
    }
    // The cast keeps bytes from 0x80 up positive, so none is mistaken for the -1 of the end.
    return quint8(text_[i]);
}

// Blanks, comments and a byte order mark.
void SourceTokens::skipGaps() {
    for (;;) {
        const int c = at(pos_);
        if (blank(c)) {
            ++pos_;
        } else if (c == 0xEF && at(pos_ + 1) == 0xBB && at(pos_ + 2) == 0xBF) {
            pos_ += 3;
        } else if (c == '/' && at(pos_ + 1) == '/') {
            pos_ += 2;
            while (at(pos_) >= 0 && !lineEnd(at(pos_)))
                ++pos_;
        } else if (c == '/' && at(pos_ + 1) == '*') {
            for (pos_ += 2; !(at(pos_) == '*' && at(pos_ + 1) == '/'); ++pos_)
                if (at(pos_) < 0)
                    return;
            pos_ += 2;
        } else {
            return;
        }
    }
}

// A string or character literal, its opening quote passed; it ends at its line's end at the
// latest, as javac's does.
void SourceTokens::skipQuoted(char quote) {
    for (int c = at(pos_); c >= 0 && !lineEnd(c); c = at(pos_)) {
        ++pos_;
        if (c == quote)
            return;
        // Passes the escaped character, so that \" does not close the literal.
        if (c == '\\' && at(pos_) >= 0 && !lineEnd(at(pos_)))
            ++pos_;
    }
}

// A text block, its opening quotes passed.
void SourceTokens::skipTextBlock() {
    for (int c = at(pos_); c >= 0; c = at(pos_)) {
        if (c == '"' && at(pos_ + 1) == '"' && at(pos_ + 2) == '"') {
            pos_ += 3;
            return;
        }
        // A backslash as the last byte takes pos_ one past the end; next() allows for that.
        pos_ += c == '\\' ? 2 : 1;
    }
}

SourceToken SourceTokens::next() {
    skipGaps();
    const qsizetype start = pos_;
    const int c = at(pos_);
    SourceToken::Kind kind = SourceToken::Mark;
    if (c < 0) {
        kind = SourceToken::End;
    } else if (namePart(c)) {
        // A number stops at its point: 1.5 becomes Literal 1, Mark "." and Literal 5.
        kind = digit(c) ? SourceToken::Literal : SourceToken::Name;
        while (namePart(at(pos_)))
            ++pos_;
    } else if (c == '"' && at(pos_ + 1) == '"' && at(pos_ + 2) == '"') {
        kind = SourceToken::Literal;
        pos_ += 3;
        skipTextBlock();
    } else if (c == '"' || c == '\'') {
        kind = SourceToken::Literal;
        ++pos_;
        skipQuoted(char(c));
    } else {
        ++pos_;
    }
    // A literal cut off at the end ends there.
    const qsizetype end = std::min(pos_, text_.size());
    // `start` can also lie past the end, after a literal that overran it; clamping both gives an
    // empty text instead of a slice out of range.
    return {kind, text_.sliced(std::min(start, end), end - std::min(start, end))};
}

} // namespace tamso
