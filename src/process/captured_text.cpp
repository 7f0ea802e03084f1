#include "captured_text.h"

#include <QtGlobal>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tamso {

namespace {

// The bytes at the end of `bytes` that begin a UTF-8 character but do not finish it.
qsizetype cutCharacterLength(QByteArrayView bytes) {
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, bytes.size()); ++back) {
        const uchar c = uchar(bytes[bytes.size() - back]);
        if ((c & 0xc0) == 0x80)
            continue; // a continuation byte: look further back for the lead
        const qsizetype length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

// The first byte from `p` that is not printable ASCII (a control character or a non-ASCII
// byte), with the printable ones before it already widened to `w`.
const char *copyPrintable(const char *p, const char *end, char16_t *&w) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i blank = _mm_set1_epi8(0x20);
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        // Signed: bytes from 0x80 count as negative, so one comparison finds both kinds.
        const int special = _mm_movemask_epi8(_mm_cmplt_epi8(bytes, blank));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(w), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(w + 8), _mm_unpackhi_epi8(bytes, zero));
        const int printable = special ? __builtin_ctz(unsigned(special)) : 16;
        p += printable;
        w += printable;
        if (special)
            return p;
    }
#endif
    for (; p < end && uchar(*p) >= 0x20 && uchar(*p) < 0x80; ++p)
        *w++ = char16_t(uchar(*p));
    return p;
}

} // namespace

// Each byte gives at most two characters (LF gives CR LF); the SIMD stores may write 16 ahead.
// Qt grows the text by doubling, and gives a text that a copy shares memory of its own, sized
// for what it holds.
char16_t *CapturedText::reserveFor(qsizetype bytes) {
    const qsizetype size = text_.size();
    text_.resize(size + 2 * bytes + 16);
    return reinterpret_cast<char16_t *>(text_.data()) + size;
}

void CapturedText::append(QByteArrayView bytes) {
    if (!carry_.isEmpty()) {
        // Complete the cut character with the continuation bytes that begin this chunk.
        const qsizetype lead = uchar(carry_[0]);
        const qsizetype wanted = (lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2) - carry_.size();
        qsizetype taken = 0;
        while (taken < wanted && taken < bytes.size() && (uchar(bytes[taken]) & 0xc0) == 0x80)
            ++taken;
        carry_.append(bytes.data(), taken);
        bytes = bytes.sliced(taken);
        if (taken < wanted && bytes.isEmpty())
            return; // still cut: wait for more
        convert(carry_);
        carry_.clear();
    }
    const qsizetype cut = cutCharacterLength(bytes);
    convert(bytes.chopped(cut));
    carry_ = QByteArray(bytes.data() + bytes.size() - cut, cut);
}

void CapturedText::convert(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return;
    const qsizetype start = text_.size();
    char16_t *const first = reserveFor(bytes.size());
    char16_t *w = first;
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    if (afterCr_ && *p == '\n')
        ++p;
    afterCr_ = false;
    while ((p = copyPrintable(p, end, w)) < end) {
        const uchar c = uchar(*p);
        if (c >= 0x80) {
            const char *q = p;
            while (q < end && uchar(*q) >= 0x80)
                ++q;
            w = reinterpret_cast<char16_t *>(
                decoder_.appendToBuffer(reinterpret_cast<QChar *>(w), QByteArrayView(p, q - p)));
            p = q;
            continue;
        }
        if (c == '\r' || c == '\n') {
            *w++ = u'\r';
            *w++ = u'\n';
            if (c == '\r' && p + 1 == end)
                afterCr_ = true;
            else if (c == '\r' && p[1] == '\n')
                ++p;
        } else {
            *w++ = char16_t(c);
        }
        ++p;
    }
    openLine_ = end[-1] != '\n' && end[-1] != '\r';
    text_.truncate(start + (w - first));
}

void CapturedText::finish() {
    if (!carry_.isEmpty()) {
        convert(carry_); // a character cut off at the very end shows as U+FFFD
        carry_.clear();
    }
    if (openLine_)
        text_.append(u"\r\n");
    openLine_ = afterCr_ = false;
}

QString CapturedText::take() {
    QString out = std::move(text_);
    text_ = QString();
    carry_.clear();
    openLine_ = afterCr_ = false;
    return out;
}

} // namespace tamso
