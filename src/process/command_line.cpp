#include "command_line.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

namespace tamso {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

} // namespace

QStringList splitArguments(const QString &text) {
    QStringList words;
    QString current;
    bool inWord = false, inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isBlank(c) && !inQuotes) {
            if (inWord)
                words.append(std::exchange(current, {}));
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == u'\\') {
            qsizetype run = 0;
            while (i + run < text.size() && text[i + run] == u'\\')
                ++run;
            const bool beforeQuote = i + run < text.size() && text[i + run] == u'"';
            current += QString(beforeQuote ? run / 2 : run, u'\\');
            i += run - 1;
            if (beforeQuote && run % 2 == 1) {
                current += u'"';
                ++i;
            }
        } else if (c == u'"') {
            inQuotes = !inQuotes;
        } else {
            current += c;
        }
    }
    if (inWord)
        words.append(current);
    return words;
}

QString resolveExecutable(const QString &name) {
    if (name.isEmpty())
        return {};
    if (!name.contains(u'/'))
        return QStandardPaths::findExecutable(name);
    const QFileInfo info(name);
    return info.isFile() && info.isExecutable() ? name : QString();
}

QString quoteArgument(const QString &text) {
    QString out = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (QChar c : text) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        out += QString(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        backslashes = 0;
        out += c;
    }
    out += QString(backslashes * 2, u'\\');
    return out + u'"';
}

QString shownCommandLine(const QString &program, const QStringList &arguments) {
    QString line = quoteArgument(program);
    for (const QString &argument : arguments)
        line += u' ' + quoteArgument(argument);
    return line;
}

} // namespace tamso
